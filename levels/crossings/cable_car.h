#pragma once
// Level 13: four people cross a gorge by a cable car that holds two. objMan1 ... objMan4 board
// and step out on a tap, objGo sends the car and shows the running total under itself,
// objCableCar travels and adds each trip's time, and objLevel13Director sets the puzzle up and
// draws the board of crossing times. All four across in 130 s shows the level's code.
namespace korvane {

class ActorTypes;
class LevelBook;

void registerCableCar(ActorTypes& types, LevelBook& levels);

}  // namespace korvane
