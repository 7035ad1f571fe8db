#pragma once
// A telescope (objTelescope) that swaps the scene's backdrop between two pictures, given by the
// scene as its set-up values a and b: a tap shows b while a is shown, and a otherwise.
// objTelescopeLabel is a placed text (as objLabel) seen only through the telescope: it shows
// while the telescope's picture b is the backdrop.

namespace korvane {

class ActorTypes;
class LevelBook;

void registerTelescope(ActorTypes& types, LevelBook& levels);

}  // namespace korvane
