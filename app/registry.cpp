// The table of contents of the game: every module that brings actor types or level work, in one
// list. A new level module is one more line here.
#include "app/registry.h"

#include "core/label.h"
#include "core/level_book.h"
#include "core/level_frame.h"
#include "engine/actor.h"
#include "flow/keypad.h"
#include "flow/level_select.h"
#include "flow/praise.h"
#include "flow/start_screen.h"
#include "levels/boards/block_queue.h"
#include "levels/boards/pair_tiles.h"
#include "levels/boards/rotating_maze.h"
#include "levels/interactions/dustbin.h"
#include "levels/interactions/flag_dials.h"
#include "levels/interactions/light_switch.h"
#include "levels/interactions/mirror.h"
#include "levels/numbers/animal_code.h"
#include "levels/numbers/colour_bulbs.h"

namespace korvane {

void registerGameTypes(ActorTypes& types, LevelBook& levels) {
  registerLabel(types);
  registerLevelFrame(types);
  registerStartScreen(types);
  registerKeypad(types);
  registerPraise(types);
  registerLevelSelect(types);
  // Scene interactions
  registerLightSwitch(types, levels);
  registerMirror(types, levels);
  registerDustbin(types, levels);
  registerFlagDials(types, levels);
  // Boards and tiles
  registerBlockQueue(types, levels);
  registerPairTiles(types, levels);
  registerRotatingMaze(types, levels);
  // Crossings and measuring
  // Numbers, words and sequences
  registerColourBulbs(types, levels);
  registerAnimalCode(types, levels);
}

}  // namespace korvane
