#pragma once

#include <string_view>

// The maker's web address, shown and opened as it stands (no scheme).
inline constexpr std::string_view kMakerAddress = "tavrin.example.org";
