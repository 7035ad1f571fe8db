#pragma once
// rmHintCard: the hint card a level's hint button opens while the level waits under it. It shows
// the level's gentle hint, then on request the stronger hint, then, after a "Sure?", the way, all
// from the level's entry in content/answers.txt. How far the player went is kept per level
// (Hints<N>) and the card reopens there. Its close button, Escape and a phone's back key return to
// the level exactly as it stood.
#include <string>
#include <vector>

namespace korvane {

class ActorTypes;

inline constexpr const char* kHintCardScene = "rmHintCard";

// The card's paper on the scene: every text it draws lies inside.
struct HintCardRect {
  double left, top, right, bottom;
};
inline constexpr HintCardRect kHintCard{30, 20, 770, 580};

// The width in scene pixels of a text in the card's body font (fontA18) drawn at `scale`: the
// font's own advances, so a line never comes out wider than measured.
double hintTextWidth(const std::string& text, double scale = 1);
// The text broken at blanks into lines no wider than `width`; a word wider than the line stands
// on a line of its own, broken between characters.
std::vector<std::string> wrapHintText(const std::string& text, double width, double scale = 1);

void registerHintCard(ActorTypes& types);

}  // namespace korvane
