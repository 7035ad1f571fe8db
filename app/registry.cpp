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
#include "levels/interactions/clock_hands.h"
#include "levels/interactions/dustbin.h"
#include "levels/interactions/flag_dials.h"
#include "levels/interactions/light_switch.h"
#include "levels/interactions/mirror.h"
#include "levels/interactions/quarter_tiles.h"
#include "levels/interactions/tap_prop.h"
#include "levels/numbers/animal_code.h"
#include "levels/numbers/colour_backdrops.h"
#include "levels/numbers/colour_bulbs.h"
#include "levels/numbers/names_faces.h"
#include "levels/numbers/pictures_words.h"
#include "levels/numbers/switch_puzzles.h"
#include "levels/numbers/right_wrong.h"
#include "levels/numbers/true_false_row.h"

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
  registerQuarterTiles(types, levels);
  registerClockHands(types, levels);
  registerTapProp(types, levels);
  // Boards and tiles
  // Crossings and measuring
  // Numbers, words and sequences
  registerColourBulbs(types, levels);
  registerAnimalCode(types, levels);
  registerSwitchPuzzles(types, levels);
  registerPicturesWords(types, levels);
  registerNamesFaces(types, levels);
  registerRightWrong(types, levels);
  registerTrueFalseRow(types, levels);
  registerColourBackdrops(types, levels);
}

}  // namespace korvane
