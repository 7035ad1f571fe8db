// The table of contents of the game: every module that brings actor types, in one list.
#include "app/registry.h"

#include "core/label.h"
#include "core/level_frame.h"
#include "engine/actor.h"
#include "flow/keypad.h"
#include "flow/level_select.h"
#include "flow/praise.h"
#include "flow/start_screen.h"
#include "levels/interactions/dustbin.h"
#include "levels/interactions/flag_dials.h"
#include "levels/interactions/light_switch.h"
#include "levels/interactions/mirror.h"

namespace korvane {

void registerGameTypes(ActorTypes& types) {
  registerLabel(types);
  registerLevelFrame(types);
  registerStartScreen(types);
  registerKeypad(types);
  registerPraise(types);
  registerLevelSelect(types);
  // Scene interactions
  registerLightSwitch(types);
  registerMirror(types);
  registerDustbin(types);
  registerFlagDials(types);
}

}  // namespace korvane
