#include "levels/interactions/switch_panel_rules.h"

namespace korvane::panel {

std::string flip(const std::string& picture) {
  return picture == kOff ? kOn : kOff;
}

bool matches(const std::array<std::string, 5>& p) {
  return p[0] == kOff && p[1] == kOff && p[2] == kOn && p[3] == kOn && p[4] == kOff;
}

}  // namespace korvane::panel
