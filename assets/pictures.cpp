#include "assets/pictures.h"

std::string_view PictureSetA(int) {
  return {};
}
std::string_view PictureSetB(int) {
  return {};
}
std::string_view MarkRight() {
  return {};
}
std::string_view MarkWrong() {
  return {};
}
std::string_view EmptyPicture() {
  return {};
}
std::string_view BracePicture() {
  return {};
}
std::string_view BannerPicture() {
  return {};
}
std::string_view TemplatePicture() {
  return {};
}
std::string_view ProgramIcon() { return {}; }
