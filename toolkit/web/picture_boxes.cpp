// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_boxes.h"

#include "dom.h"
#include "toolkit/picture_scales.h"
#include "toolkit/toolkit.h"
#include "toolkit_web/picture_files.h"

#include <emscripten/val.h>

#include <cstdint>
#include <map>
#include <string>

using emscripten::val;

namespace {

PictureFileResolver fileResolver = nullptr;
SharperPictureResolver sharperResolver = nullptr;
double density = 1;

// The picture's type, from its first bytes.
const char* MediaType(std::string_view bytes) {
  if (bytes.starts_with("GIF8")) return "image/gif";
  if (bytes.starts_with("\x89PNG")) return "image/png";
  if (bytes.starts_with("\xFF\xD8")) return "image/jpeg";
  if (bytes.starts_with(std::string_view("\0\0\1\0", 4))) return "image/x-icon";
  return "application/octet-stream";
}

std::string Base64(std::string_view bytes) {
  static constexpr char kDigits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t left = bytes.size() - i;
    std::uint32_t group = static_cast<unsigned char>(bytes[i]) << 16;
    if (left > 1) group |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    if (left > 2) group |= static_cast<unsigned char>(bytes[i + 2]);
    text += kDigits[(group >> 18) & 63];
    text += kDigits[(group >> 12) & 63];
    text += left > 1 ? kDigits[(group >> 6) & 63] : '=';
    text += left > 2 ? kDigits[group & 63] : '=';
  }
  return text;
}

// Each address is made once and kept, so that the same picture is always the
// same handle and a picture box can tell it shows it already.
template <typename Make>
val Remembered(std::map<std::string, val, std::less<>>& addresses, std::string_view key,
               Make make) {
  if (const auto it = addresses.find(key); it != addresses.end()) return it->second;
  return addresses.emplace(std::string(key), make()).first->second;
}

// The picture's own bytes as an address the page can draw from: a data
// address rather than a blob's, since registering a blob waits on the browser.
val BytesAddress(std::string_view bytes) {
  static std::map<std::string, val, std::less<>> addresses;
  return Remembered(addresses, bytes, [bytes] {
    return val(std::string("data:") + MediaType(bytes) + ";base64," + Base64(bytes));
  });
}

val FileAddress(std::string_view file) {
  static std::map<std::string, val, std::less<>> addresses;
  return Remembered(addresses, file, [file] { return val(std::string(file)); });
}

// The render for this density: 1, 2 or 3 times the designed pixels.
int WantedScale() {
  return RenderScale(density);
}

}  // namespace

void SetPictureFileResolver(PictureFileResolver resolver) {
  fileResolver = resolver;
}

void SetSharperPictureResolver(SharperPictureResolver resolver) {
  sharperResolver = resolver;
}

int PictureScale() {
  return WantedScale();
}

void SetPictureDensity(double devicePixelsPerPixel) {
  density = devicePixelsPerPixel;
}

void ShowPicture(WebControl& box) {
  if (box.picture.empty()) {
    if (box.shownAddress.isUndefined()) return;
    val image = box.element["firstChild"];
    image.call<void>("removeAttribute", std::string("src"));
    SetStyle(image, "display", "none");
    box.shownAddress = val::undefined();
    return;
  }
  const val own = BytesAddress(box.picture);
  const std::string designed = fileResolver != nullptr ? fileResolver(box.picture, 1) : "";
  val address = designed.empty() ? own : FileAddress(designed);
  bool fromRenderFile = false;
  // WebKit scales a bitmap down with a coarse filter: a picture drawn far
  // smaller than its file, as the brace is, comes out blurred and faded there.
  // A drawing is drawn at the size shown, in every engine.
  const std::string drawing =
      fileResolver != nullptr ? fileResolver(box.picture, kDrawingScale) : "";
  if (!drawing.empty()) {
    address = FileAddress(drawing);
    fromRenderFile = true;
  }
  for (int scale = drawing.empty() ? WantedScale() : 1; scale > 1; --scale) {
    if (fileResolver != nullptr) {
      if (const std::string file = fileResolver(box.picture, scale); !file.empty()) {
        address = FileAddress(file);
        fromRenderFile = true;
        break;
      }
    }
    if (sharperResolver != nullptr) {
      if (const std::string_view sharper = sharperResolver(box.picture, scale); !sharper.empty()) {
        address = BytesAddress(sharper);
        break;
      }
    }
  }
  if (address.as_handle() == box.shownAddress.as_handle()) return;
  val image = box.element["firstChild"];
  // What the image falls back to when its file cannot be fetched (offline before it was
  // ever kept), one address after the other: after a render or a drawing the designed
  // file, then the picture's own bytes.
  const std::string ownAddress = own.as<std::string>();
  image["dataset"].set(
      "fallback", fromRenderFile && !designed.empty() ? designed + " " + ownAddress : ownAddress);
  image.set("src", address);
  // Shown again also after bytes that did not decode hid it (events.cpp).
  SetStyle(image, "display", "");
  box.shownAddress = address;
}

void ShowPicturesAgain() {
  for (const auto& window : Windows().All()) {
    for (WebControl& control : window->controls) {
      if (control.design->kind == ControlKind::kPictureBox) ShowPicture(control);
    }
  }
}

void SetProgramIcon(std::string_view pictureBytes) {
  if (pictureBytes.empty()) return;
  val link = Document().call<val>("querySelector", std::string("link[rel~=icon]"));
  if (link.isNull()) {
    link = CreateElement("link");
    link.set("rel", std::string("icon"));
    Document()["head"].call<void>("appendChild", link);
  }
  link.set("href", BytesAddress(pictureBytes));
}
