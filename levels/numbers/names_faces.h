#pragma once
// Level 84: names and faces. Nine portraits of famous people hang in a gallery above nine name
// cards; tap a portrait and a card (either first) to join them with a line. While every
// portrait is joined to its own person's card, the safe stands open.
#include "levels/numbers/names_faces_rules.h"

namespace korvane {

class ActorTypes;
class LevelBook;

// The game-wide values of the puzzle: person1 ... person9 (the matched flags), person1X /
// person1Y ... person9X / person9Y (the line ends), selectN, selectNX, selectNY and selectF.
struct NamesFacesValues {
  names_faces::Board board;
};

// Registers obj84Name, obj84Face and obj84Control.
void registerNamesFaces(ActorTypes& types, LevelBook& levels);

}  // namespace korvane
