#pragma once
namespace korvane {
class ActorTypes;
void registerFlagDials(ActorTypes& types);
}  // namespace korvane
