#pragma once
// Level 3: the mirror. objMirror3 is made showing sprMirror3; a tap on any mirror makes every
// mirror of the scene show spr33, for the rest of the visit. Set-up value: depth (default 0).
namespace korvane {
class ActorTypes;
class LevelBook;
void registerMirror(ActorTypes& types, LevelBook& levels);
}  // namespace korvane
