#pragma once
// Joining two things by a line (the pictures and words of level 58, the faces and names of level
// 84): what the player sees of a choice before the pair is made. The chosen end wears a ring until
// its pair is made, and a line can also be drawn by pressing on one end and letting go on the
// other, the line following the finger meanwhile.
namespace korvane {

class Actor;
class World;
struct Colour;

// From an end's tap: a drag may start here.
void pairPressed(const Actor& end);
// From an end's release: whether the press began on another end, so that letting go here makes
// the pair as a tap here would.
bool pairReleasedOnOther(const Actor& end);
// From every frame of the scene: with the button up no drag is under way.
void pairStep(World& w);
// Draws the ring around a chosen end (its picture's box, a little outside), and while a press
// that began on it is held, the line from (fromX, fromY) to the finger.
void drawChosenEnd(World& w, const Actor& end, double fromX, double fromY);

}  // namespace korvane
