#pragma once
namespace korvane {
class ActorTypes;
void registerDustbin(ActorTypes& types);
}  // namespace korvane
