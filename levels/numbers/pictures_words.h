#pragma once
// Level 58: pictures and words. Five cartoon animals are pinned above a board of fourteen name
// cards; tap a picture and a card (either first) to join them with a line. When every animal is
// joined to its own name, the safe opens.
#include <array>

namespace korvane {

class ActorTypes;
class LevelBook;

// The game-wide values of the puzzle.
struct PictureWordValues {
  int selectedPicture = 0;  // the selected picture, 1 to 5; 0 when none
  int selectedWord = 0;     // the selected word card, 1 to 14; 0 when none
  // p1 ... p5 and w1 ... w14: the picture and card actors of this visit by number (entry 0
  // unused), kept as actor serials so that nothing points at actors of an ended scene.
  std::array<long, 6> pictures{};
  std::array<long, 15> words{};
};

// Registers objPicture and objWord and the starting values of level 58.
void registerPicturesWords(ActorTypes& types, LevelBook& levels);

}  // namespace korvane
