/*
 * Holds the About window's form description, made once and shared by reference.
 */
#include "ui/about_form.h"

const Form& AboutForm() {
  static const Form form{};
  return form;
}
