#pragma once
// A placed thing the player may open and close by tapping it: a drawer, a lid, a bell. It answers
// every tap, so a scene's decoys never feel broken. objPeekProp shows `picture` while closed and
// `open` (default: `picture`) while open, and while open also draws `text` ('#' breaks lines) at
// `dx`, `dy` from its reference point in `font` (default fontA18) and `colour` (RRGGBB, default
// 2B2D42). Set-up values also: depth (default 0), scale (default 1). It starts closed at every
// start of the scene.
namespace korvane {
class ActorTypes;
class LevelBook;
void registerPeekProp(ActorTypes& types, LevelBook& levels);
}  // namespace korvane
