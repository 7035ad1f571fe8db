#pragma once
namespace korvane {
class ActorTypes;
// Every actor type of the game, by the names the scene files use.
void registerGameTypes(ActorTypes& types);
}  // namespace korvane
