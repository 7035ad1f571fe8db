#pragma once
// Four coloured balls (objBallRed, objBallGreen, objBallYellow, objBallBlue) that bounce
// straight up and down on their own, 5 pixels a frame, between the top of the scene and each
// one's turning depth: blue 40, red 120, green 220, yellow 330.

namespace korvane {

class ActorTypes;
class LevelBook;

void registerBouncingBalls(ActorTypes& types, LevelBook& levels);

}  // namespace korvane
