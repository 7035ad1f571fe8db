/*
 * Compares all five entries at once, so one extra switch on fails.
 */
#include "levels/interactions/switch_panel_rules.h"

namespace korvane::panel {

bool solved(const Switches& on) {
  return on == Switches{false, false, true, true, false};
}

}  // namespace korvane::panel
