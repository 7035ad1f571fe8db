#pragma once
namespace korvane {
class ActorTypes;
// A small scene for trying out scripted play and the window: rmDemo.
void registerDemoTypes(ActorTypes& types);
}  // namespace korvane
