#pragma once
// Level 10's clock: an hour hand (objShortArm) and a minute hand (objLongArm), both at 12 when
// the scene starts. A tap moves a hand clockwise, the hour hand by an hour, the minute hand by
// five minutes; where both hands lie the hour hand takes the tap. When the hands show the time
// now, the level is solved: the save record notes it and the scene starts again with the door
// open and the hands at the time. Opened on the keypad, the level's clock shows the time too.

namespace korvane {

class ActorTypes;
class LevelBook;

void registerClockHands(ActorTypes& types, LevelBook& levels);

}  // namespace korvane
