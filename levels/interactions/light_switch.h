#pragma once
namespace korvane {
class ActorTypes;
void registerLightSwitch(ActorTypes& types);
}  // namespace korvane
