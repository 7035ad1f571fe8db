#pragma once
#include <string>
namespace korvane {
class ActorTypes;
class World;
// One praise text, drawn at random (1 to 151; 26 and 151 give the fallback).
std::string scrWellDone(World& world);
// The header for a solved level: "Well done on solving level 07".
std::string praiseHeader(int solvedLevel);
// rmInterLevel's message, and rmEnding after the last level.
void registerPraise(ActorTypes& types);
}  // namespace korvane
