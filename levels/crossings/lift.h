#pragma once
// Levels 43 and 54: three police officers and three gangsters cross by a lift that holds two.
// Level 43: objPolice and objMafia (set-up values pol and maf, 1 to 3), objLevel43Lift,
// objLevel43Go and objCross43. Level 54 is the same puzzle with its own copies of the types
// (objPolice54, objMafia54, objLevel54Lift, objLevel54Go, objCross54); its lift only goes with
// officer 3 or gangster 3 aboard. Both levels start the crossing afresh at every start.
namespace korvane {

class ActorTypes;
class LevelBook;

void registerLift(ActorTypes& types, LevelBook& levels);

}  // namespace korvane
