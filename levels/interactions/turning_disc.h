#pragma once
// A disc (objCircle) that a tap switches on and off. While on, each time a disc is drawn every
// disc of the scene turns 2 degrees clockwise; tapped again it stops where it stands. Set-up
// values: angle (where it stands when the scene starts, default 0) and depth.

namespace korvane {

class ActorTypes;
class LevelBook;

void registerTurningDisc(ActorTypes& types, LevelBook& levels);

}  // namespace korvane
