#pragma once

#include <string_view>
#include <vector>

// The faces of the font the windows are drawn in, regular and bold, each a
// whole OpenType file; they live as long as the program.
std::vector<std::string_view> ProgramFontFaces();

// The family name those faces carry.
inline constexpr std::string_view kProgramFontFamily = "Tavrin UI";
