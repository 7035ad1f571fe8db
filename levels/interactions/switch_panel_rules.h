#pragma once
// The rules of the five-switch panel: how a switch turns over, and the one pattern that
// lights the scene.
#include <array>
#include <string>

namespace korvane::panel {

inline constexpr const char* kOff = "sprLightSwitchOff";
inline constexpr const char* kOn = "sprLightSwitchOn";

// The picture a switch shows after a tap: off turns on, anything else turns off.
std::string flip(const std::string& picture);
// Whether switches 1 to 5, as their pictures stand, make the pattern off, off, on, on, off.
bool matches(const std::array<std::string, 5>& pictures);

}  // namespace korvane::panel
