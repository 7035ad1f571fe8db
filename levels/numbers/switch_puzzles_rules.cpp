/*
 * Checks switch states against a card, and separately turns three switch states into a lamp
 * colour, its picture and its number. The picture's name can carry the colour between calls, since
 * lampOfPicture reverses lampPicture.
 */
#include "levels/numbers/switch_puzzles_rules.h"

namespace korvane::switches {

bool solved(const std::array<int, 6>& states, const std::array<Need, 6>& card) {
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (card[i] == Need::Either) continue;
    // Either was skipped above, so what is not Closed here is Open and wants 0.
    int want = card[i] == Need::Closed ? 1 : 0;
    if (states[i] != want) return false;
  }
  return true;
}

int flipped(int state) {
  return state == 0 ? 1 : 0;
}

Lamp lampFor(int s1, int s2, int s3) {
  if (s1 == 1 && s2 == 1 && s3 == 0) return Lamp::Blue;
  if (s1 == 0 && s2 == 1 && s3 == 1) return Lamp::Green;
  if (s1 == 0 && s2 == 1 && s3 == 0) return Lamp::Yellow;
  return Lamp::White;
}

const char* lampPicture(Lamp lamp) {
  switch (lamp) {
    case Lamp::Yellow: return "spr68yellow";
    case Lamp::Green: return "spr68green";
    case Lamp::Blue: return "spr68blue";
    case Lamp::White: break;
  }
  return "spr68white";
}

Lamp lampOfPicture(const std::string& picture) {
  // White is left out of the search because it is also the answer when nothing matches.
  for (Lamp l : {Lamp::Yellow, Lamp::Green, Lamp::Blue})
    if (picture == lampPicture(l)) return l;
  return Lamp::White;
}

const char* lampNumber(Lamp lamp) {
  switch (lamp) {
    case Lamp::Yellow: return "914";
    case Lamp::Green: return "583";
    case Lamp::Blue: return "207";
    case Lamp::White: break;
  }
  return "";
}

}  // namespace korvane::switches
