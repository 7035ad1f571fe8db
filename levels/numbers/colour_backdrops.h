#pragma once
// Level 40: five colour buttons (objLevel40Blue, objLevel40Red, objLevel40Yellow,
// objLevel40Green, objLevel40Black). A tap shows the scene's backdrop in that button's colour
// (sprL40Blue ... sprL40Black); the choice lasts until another colour is tapped or the scene
// starts again.

namespace korvane {

class ActorTypes;
class LevelBook;

void registerColourBackdrops(ActorTypes& types, LevelBook& levels);

}  // namespace korvane
