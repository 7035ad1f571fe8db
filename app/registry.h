#pragma once
namespace korvane {
class ActorTypes;
class LevelBook;
// Every actor type of the game, by the names the scene files use, and every level's own work.
void registerGameTypes(ActorTypes& types, LevelBook& levels);
}  // namespace korvane
