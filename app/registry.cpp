// The table of contents of the game: every module that brings actor types, in one list.
#include "app/registry.h"

#include "core/label.h"
#include "core/level_frame.h"
#include "engine/actor.h"
#include "flow/keypad.h"
#include "flow/level_select.h"
#include "flow/praise.h"
#include "flow/start_screen.h"

namespace korvane {

void registerGameTypes(ActorTypes& types) {
  registerLabel(types);
  registerLevelFrame(types);
  registerStartScreen(types);
  registerKeypad(types);
  registerPraise(types);
  registerLevelSelect(types);
}

}  // namespace korvane
