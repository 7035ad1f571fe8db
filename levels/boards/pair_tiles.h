#pragma once
// Level 90, the last level: thirty face-down tiles hide fifteen pairs of motifs. Two tiles are
// turned up at a time; a pair stays up, a mismatch turns back after a moment and costs one of
// 17 misses. All fifteen pairs open the safe; with no misses left only a new start deals again.
#include "levels/boards/pair_tiles_rules.h"

namespace korvane {

class ActorTypes;
class LevelBook;

// The puzzle's game-wide values: pic[k] is the motif number of tile k, and the try's state
// (select1, select2, correct, canClick, turnsLeft) as the rules keep it.
struct PairTilesValues {
  pair_tiles::Deal pic = pair_tiles::ordered();
  pair_tiles::Game game;
};

// The motif picture of motif number 1 to 15.
const char* motifPicture(int motif);

// Registers objBlock90 (the tiles, set-up value bblock 1 to 30), objLevel90Ctrl (the
// controller, which shows the turns left at its place) and objL90Note (the note beside the
// turns that tells a lost game to start again, and cheers a won one with confetti).
void registerPairTiles(ActorTypes& types, LevelBook& levels);

}  // namespace korvane
