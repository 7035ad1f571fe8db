#pragma once
namespace korvane {
class ActorTypes;
void registerMirror(ActorTypes& types);
}  // namespace korvane
