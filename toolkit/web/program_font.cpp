// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dom.h"
#include "font_weight.h"
#include "toolkit/toolkit.h"

#include <emscripten/val.h>

#include <optional>
#include <string>

using emscripten::val;

void AddProgramFont(std::string_view fontFileBytes) {
  const std::optional<int> weight = FontFaceWeight(fontFileBytes);
  if (!weight) return;
  const val view = val(emscripten::typed_memory_view(
      fontFileBytes.size(), reinterpret_cast<const unsigned char*>(fontFileBytes.data())));
  // The face is drawn at its own weight, whatever order the faces come in.
  val descriptors = val::object();
  descriptors.set("weight", std::to_string(*weight));
  const val face =
      val::global("FontFace")
          .new_(std::string("Tavrin UI"), val::global("Uint8Array").new_(view), descriptors);
  // A file that passes the check but that the browser cannot read leaves the
  // face in its error state, which no text uses.
  Document()["fonts"].call<void>("add", face);
}
