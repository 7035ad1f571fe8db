#pragma once
// The rules of the five-switch panel over plain values: the picture of a switch that is on or
// off, and the one pattern that lights the scene.
#include <array>

namespace korvane::panel {

inline constexpr int kSwitches = 5;
inline constexpr const char* kOff = "sprLightSwitchOff";
inline constexpr const char* kOn = "sprLightSwitchOn";

// Switches 1 to 5 (index 0 to 4): on or off. Every start has them all off.
using Switches = std::array<bool, kSwitches>;

inline const char* picture(bool on) {
  return on ? kOn : kOff;
}
// Solved: the switches stand off, off, on, on, off.
bool solved(const Switches& on);

}  // namespace korvane::panel
