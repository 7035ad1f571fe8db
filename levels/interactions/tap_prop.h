#pragma once
// Small answers to a tap in the picture levels: a drawer that opens, a lamp that lights, a bell
// that rings. objTapProp shows its picture as placed; each tap swaps it for its other picture and
// back. Nothing is kept: every start of the scene shows it as placed. Set-up values: picture
// (required), other (the picture after a tap; without it a tap changes nothing), flash (frames:
// a key pressed or a bell rung shows its other picture that long after each tap, then its placed
// one again; default 0, a lasting swap), depth (default 0), scale (default 1), angle (degrees
// counterclockwise, default 0; both pictures are drawn at it).
namespace korvane {
class ActorTypes;
class LevelBook;
void registerTapProp(ActorTypes& types, LevelBook& levels);
}  // namespace korvane
