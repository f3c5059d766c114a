// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the site's start script shares with the program, from the program's own
// code, run at build:
//   site_numbers OUTPUT    writes them to OUTPUT as a JSON object, which
//                          make_site.cmake writes into the start script;
//   site_numbers --cases   prints, as a JSON array, the banner file the program
//                          draws from on a range of screens, densities set just
//                          either side of each change of render, for a test to
//                          hold the start script's choice to.

#include "assets/pictures.h"
#include "forms/main_form.h"
#include "picture_files.h"
#include "toolkit/picture_scales.h"
#include "toolkit_web/number_pad_layout.h"
#include "toolkit_web/picture_files.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

namespace {

constexpr PadBlock kWindow{kMainClientWidth, kMainClientHeight};

// The shortest text that reads back as the same double.
std::string Number(double value) {
  char text[32];
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    if (std::strtod(text, nullptr) == value) break;
  }
  return text;
}

// The strings here are the program's own, none with a character JSON escapes.
std::string Text(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

std::string Size(const PadBlock& block) {
  return "[" + Number(block.width) + ", " + Number(block.height) + "]";
}

std::string BannerFile(int scale) {
  return PictureFile(BannerPicture(), scale);
}

std::string Numbers() {
  std::string banners;
  for (int scale = 1; scale <= kLargestRenderScale; ++scale) {
    banners += (scale > 1 ? ", " : "") + Text(BannerFile(scale));
  }
  return "{\"window\": " + Size(kWindow) + ", \"padBelow\": " + Size(PadBelow(kWindow)) +
         ", \"padBeside\": " + Size(PadBeside(kWindow)) +
         ", \"padParameter\": " + Text(kPadParameter) + ", \"padOn\": " + Text(kPadOn) +
         ", \"padOff\": " + Text(kPadOff) + ", \"padPointer\": " + Text(kPadPointer) +
         ", \"largestRender\": " + Number(kLargestRenderScale) +
         ", \"renderSlack\": " + Number(kRenderSlack) + ", \"banner\": [" + banners + "]}";
}

// The scale the program fits its first window at (fit.cpp, number_pad.cpp).
double FirstWindowScale(double viewWidth, double viewHeight, bool pad) {
  if (!pad) return FitScale(kWindow, viewWidth, viewHeight);
  const bool below = PadGoesBelow(kWindow, viewWidth, viewHeight);
  return FitScale(below ? PadBelow(kWindow) : PadBeside(kWindow), viewWidth, viewHeight);
}

std::string Cases() {
  struct Screen {
    double width, height;
  };
  // Phones, tablets and screens either way up, the designed size, and screens
  // smaller than it.
  const Screen screens[] = {{604, 488},  {1280, 800}, {390, 844},  {844, 390},   {768, 1024},
                            {1024, 768}, {360, 640},  {640, 360},  {1920, 1080}, {3840, 2160},
                            {320, 240},  {100, 100},  {1366, 200}, {200, 1366}};
  struct Pad {
    std::string asked;  // the page address's value, "" for none
    bool coarse;        // whether the main pointer is a finger
  };
  const std::string on(kPadOn), off(kPadOff);
  const Pad pads[] = {{"", false}, {"", true},   {on, false},   {on, true},
                      {off, true}, {off, false}, {"yes", true}, {"yes", false}};
  constexpr double kNear = 1e-6;  // far below the change a designed pixel makes
  std::string cases;
  for (const Screen& screen : screens) {
    for (const Pad& pad : pads) {
      const double scale =
          FirstWindowScale(screen.width, screen.height, PadWanted(pad.asked, pad.coarse));
      double ratios[2 * (kLargestRenderScale - 1) + 3] = {1, 2, 3};
      int count = 3;
      for (int render = 1; render < kLargestRenderScale; ++render) {
        const double edge = (render + kRenderSlack) / scale;
        ratios[count++] = edge * (1 - kNear);
        ratios[count++] = edge * (1 + kNear);
      }
      for (int i = 0; i < count; ++i) {
        const std::string search =
            pad.asked.empty() ? std::string() : "?" + std::string(kPadParameter) + "=" + pad.asked;
        cases += std::string(cases.empty() ? "" : ",\n") + "{\"width\": " + Number(screen.width) +
                 ", \"height\": " + Number(screen.height) + ", \"ratio\": " + Number(ratios[i]) +
                 ", \"search\": " + Text(search) +
                 ", \"coarse\": " + (pad.coarse ? "true" : "false") +
                 ", \"pointer\": " + Text(kPadPointer) +
                 ", \"banner\": " + Text(BannerFile(RenderScale(ratios[i] * scale))) + "}";
      }
    }
  }
  return "[" + cases + "]";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: site_numbers OUTPUT | site_numbers --cases\n";
    return 2;
  }
  if (std::string_view(argv[1]) == "--cases") {
    std::cout << Cases() << '\n';
    return 0;
  }
  std::ofstream output(argv[1]);
  output << Numbers() << '\n';
  output.close();
  if (!output) {
    std::cerr << "site_numbers: cannot write " << argv[1] << '\n';
    return 1;
  }
  return 0;
}
