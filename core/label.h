#pragma once
namespace korvane {
class ActorTypes;
// objLabel: a text placed by a scene, drawn with the game's fonts. Set-up values: text (with '#'
// for line breaks), font (default fontA18), colour (RRGGBB, default 2B2D42), align (left, centre,
// right; default centre), scale (default 1).
void registerLabel(ActorTypes& types);
}  // namespace korvane
