#pragma once
// The rules of level 84's names and faces: nine portraits and nine name cards, joined by taps
// in either order; the puzzle is solved while every portrait is joined to its own person's card.
#include <array>
#include <string>

namespace korvane::names_faces {

inline constexpr int kPeople = 9;
inline const std::string kNone = "0";  // no selection; never a person's key

// The person a key stands for: "person1" ... "person9" give 1 ... 9, anything else 0.
int personOf(const std::string& key);
// The key of person k (1 to 9).
std::string keyOf(int k);

// Every person's matched flag and line end (entry k-1 for person k), and the selection.
struct Board {
  std::array<int, kPeople> matched{};          // 1 while person k's portrait is joined to k's card
  std::array<double, kPeople> endX{}, endY{};  // where k's line ends; an x of 0 means no line
  std::string selectN = kNone;                 // key of the selected name card
  double selectNX = 0, selectNY = 0;
  std::string selectF = kNone;  // key of the selected portrait
};

// The point of a name card or portrait that its lines start or end at: its position + (20, 20).
inline constexpr double kLineOffset = 20;

// A tap on the name card with key `name` at (cardX, cardY): it is selected, and a selected
// portrait is joined to it. A key that is no person's changes nothing.
void tapName(Board& b, const std::string& name, double cardX, double cardY);
// A tap on the portrait with key `face`: it is selected, and joined to a selected card.
void tapFace(Board& b, const std::string& face);
// Whether all nine portraits are joined to their own cards.
bool solved(const Board& b);

}  // namespace korvane::names_faces
