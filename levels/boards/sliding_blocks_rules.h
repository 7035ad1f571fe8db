#pragma once
// Level 26's fifteen sliding blocks as plain data: which block stands on which place, how a tap
// slides a block into the empty place, and the test for blocks in order. No engine, no pictures.
#include <array>
#include <vector>

namespace korvane::blocks {

inline constexpr int kPlaces = 16;
inline constexpr int kBlocks = 15;
inline constexpr double kStep = 128;  // pixels between neighbouring places
inline constexpr const char* kCode = "2614";

// The game-wide blockPos: entry p is the block on place p (1 to 16, reading order), 0 for the
// empty place. Entry 0 is not used.
using Places = std::vector<int>;

// Makes sure the array holds entries 0 to 16; new entries are 0.
void ensurePlaces(Places& places);
// The start of every visit to the level, before the blocks write themselves in: the array is
// made to hold entries 0 to 16 and place 16 is emptied.
void makePlaces(Places& places);

// The blocks by place at the start: 1 2 14 15 / 5 6 7 8 / 13 10 12 11 / 9 3 4 and the empty place.
extern const std::array<int, kPlaces + 1> kStart;

// Where a tapped block went: dx and dy in places (one of them 1 or -1), or both 0.
struct Slide {
  int dx = 0, dy = 0;
  int to = 0;  // the new place, 0 when the block stays
  bool moved() const { return to != 0; }
};

// A tap on the block on place p: it slides right, else left, else up, else down, into the empty
// place next to it, never across the edge of the frame. The places are updated.
Slide slide(Places& places, int p);

// scrLevel26Win: blocks 1 to 15 on places 1 to 15.
bool inOrder(const Places& places);

}  // namespace korvane::blocks
