#pragma once
namespace korvane {
class ActorTypes;
// rmLevelSelect: a button for each level 1 to 100; unlocked ones start their level afresh.
void registerLevelSelect(ActorTypes& types);
}  // namespace korvane
