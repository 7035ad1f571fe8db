#pragma once
// Level 39's measuring rules: a large tank that holds 5 units, a small one that holds 3, and the
// five pumps that fill, pour and empty them. Plain values only, so they can be tested alone.
namespace korvane::tanks {

inline constexpr int kLargeHolds = 5;
inline constexpr int kSmallHolds = 3;
// The large tank's amount that opens the safe.
inline constexpr int kGoal = 4;

// The water in the two tanks: the game-wide tank5 and tank3.
struct Tanks {
  int tank5 = 0;
  int tank3 = 0;
  bool operator==(const Tanks&) const = default;
};

// The tanks after a tap on pump 1 to 5: 1 fills the large tank, 2 pours large into small, 3 pours
// small into large, 4 empties the large tank, 5 empties the small one. A pour moves units one at
// a time while the giver has water and the taker has room. Any other pump changes nothing.
Tanks pump(Tanks t, int which);
bool isPump(int which);

// The gauge needle's turn in degrees, counterclockwise, for the large tank's amount; an amount
// outside 0 to 5 reads as the nearest end of the scale.
double needleAngle(int tank5);

// The safe is open exactly while the large tank holds 4 units.
inline bool solved(const Tanks& t) {
  return t.tank5 == kGoal;
}

}  // namespace korvane::tanks
