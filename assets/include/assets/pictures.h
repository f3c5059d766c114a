// SPDX-FileCopyrightText: 2026 The Tavrin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

// Every picture the program shows, as the whole bytes of its image file. The
// views stay valid for the life of the process. A build that serves the pictures
// as files of their own (the web site) holds a stand-in for each instead: a
// transparent GIF of one pixel that names its picture, whose files
// PictureFileName names.

// k is the fruit kind, 1 corn, 2 banana, 3 carrot, 4 cucumber.
std::string_view PictureSetA(int k);
// The same fruit, crossed out.
std::string_view PictureSetB(int k);
std::string_view MarkRight();
std::string_view MarkWrong();
std::string_view EmptyPicture();
std::string_view BracePicture();
std::string_view BannerPicture();
// The fruit of the two template picture boxes.
std::string_view TemplatePicture();
// The 48 x 48 program icon (PNG) that every window shows.
std::string_view ProgramIcon();

// The pictures above that also come rendered at two and three times their size, for
// screens with more device pixels than logical ones (every one but the icon).
std::vector<std::string_view> RenderedPictures();
// The name of the file, in the pictures folder, of `picture` (one of
// RenderedPictures()) at `scale`: 1 its designed size, "set-a-1.gif", "banner.jpg";
// 2 or 3 its render, "set-a-1@2x.png", "banner@3x.jpg"; empty for any other bytes
// or scale.
std::string PictureFileName(std::string_view picture, int scale);
