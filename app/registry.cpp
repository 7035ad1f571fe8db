// The table of contents of the game: every module that brings actor types or level work, in one
// list. A new level module is one more line here.
#include "app/registry.h"

#include "core/label.h"
#include "core/level_book.h"
#include "core/level_frame.h"
#include "engine/actor.h"
#include "flow/hint_card.h"
#include "flow/keypad.h"
#include "flow/level_select.h"
#include "flow/praise.h"
#include "flow/start_screen.h"
#include "levels/boards/block_queue.h"
#include "levels/boards/chess.h"
#include "levels/boards/hexagons.h"
#include "levels/boards/pair_tiles.h"
#include "levels/boards/queens.h"
#include "levels/boards/rotating_maze.h"
#include "levels/boards/sliding_blocks.h"
#include "levels/crossings/cable_car.h"
#include "levels/crossings/islands.h"
#include "levels/crossings/lift.h"
#include "levels/crossings/water_tanks.h"
#include "levels/interactions/bouncing_balls.h"
#include "levels/interactions/clock_hands.h"
#include "levels/interactions/dustbin.h"
#include "levels/interactions/flag_dials.h"
#include "levels/interactions/light_switch.h"
#include "levels/interactions/lowering_flag.h"
#include "levels/interactions/mirror.h"
#include "levels/interactions/peek_prop.h"
#include "levels/interactions/quarter_tiles.h"
#include "levels/interactions/switch_panel.h"
#include "levels/interactions/tap_prop.h"
#include "levels/interactions/turning_disc.h"
#include "levels/numbers/animal_code.h"
#include "levels/numbers/answer_square.h"
#include "levels/numbers/colour_backdrops.h"
#include "levels/numbers/colour_bulbs.h"
#include "levels/numbers/letter_dials.h"
#include "levels/numbers/names_faces.h"
#include "levels/numbers/number_grids.h"
#include "levels/numbers/pictures_words.h"
#include "levels/numbers/point_turns.h"
#include "levels/numbers/right_wrong.h"
#include "levels/numbers/switch_puzzles.h"
#include "levels/numbers/telescope.h"
#include "levels/numbers/timed_buttons.h"
#include "levels/numbers/true_false_row.h"
#include "levels/numbers/turning_wheels.h"

namespace korvane {

// Fills the two tables that the rest of the program looks things up in, by handing them to one
// register function per module. GameApp's constructor calls it before it loads the first scene,
// because the scene loader is given the type table. Both tables belong to the caller and are
// filled in place. A type that no module adds is not found by name later: scripts report it as
// unknown, and scenePictures gets no picture from it.
void registerGameTypes(ActorTypes& types, LevelBook& levels) {
  // The calls down to the level select take only the type table, so these modules have no way to
  // add level work here.
  registerLabel(types);
  registerLevelFrame(types);
  registerStartScreen(types);
  registerKeypad(types);
  registerHintCard(types);
  registerPraise(types);
  registerLevelSelect(types);
  // Scene interactions
  registerLightSwitch(types, levels);
  // From the light switch on, each call gets both tables, so one module can bring its actor types
  // together with the level work that goes with them.
  registerMirror(types, levels);
  registerDustbin(types, levels);
  registerFlagDials(types, levels);
  registerQuarterTiles(types, levels);
  registerClockHands(types, levels);
  registerSwitchPanel(types, levels);
  registerTurningDisc(types, levels);
  registerLoweringFlag(types, levels);
  registerBouncingBalls(types, levels);
  registerPeekProp(types, levels);
  registerTapProp(types, levels);
  // Boards and tiles
  registerChess(types, levels);
  // One call for each header under levels/boards; an include without its call here would still
  // build but register nothing.
  registerQueens(types, levels);
  registerSlidingBlocks(types, levels);
  registerHexagons(types, levels);
  registerBlockQueue(types, levels);
  registerPairTiles(types, levels);
  registerRotatingMaze(types, levels);
  // Crossings and measuring
  registerCableCar(types, levels);
  // The same pairing holds for the headers under levels/crossings.
  registerIslands(types, levels);
  registerLift(types, levels);
  registerWaterTanks(types, levels);
  // Numbers, words and sequences
  registerNumberGrids(types, levels);
  // This group matches the headers under levels/numbers, though in a different order from the
  // includes, so compare by name when adding or removing a module.
  registerColourBulbs(types, levels);
  registerAnimalCode(types, levels);
  registerSwitchPuzzles(types, levels);
  registerPicturesWords(types, levels);
  registerNamesFaces(types, levels);
  registerTimedButtons(types, levels);
  registerPointTurns(types, levels);
  registerRightWrong(types, levels);
  registerTrueFalseRow(types, levels);
  registerColourBackdrops(types, levels);
  registerTelescope(types, levels);
  registerLetterDials(types, levels);
  registerAnswerSquare(types, levels);
  // After this last call GameApp adds the demo type to the same type table; the level book is
  // later installed in the world and passed to the check of the answer table.
  registerTurningWheels(types, levels);
}

}  // namespace korvane
