#pragma once
#include "engine/world.h"

namespace korvane {

// A placed text; levels may derive from it to show the text only at times.
class Label : public Actor {
 public:
  void onSceneStart() override;
  void onDraw() override;
};

// objLabel: a text placed by a scene, drawn with the game's fonts. Set-up values: text (with '#'
// for line breaks), font (default fontA18), colour (RRGGBB, default 2B2D42), align (left, centre,
// right; default centre), scale (default 1), depth (default -10).
// objProp: a picture placed by a scene. Set-up values: picture (required), depth (default 0),
// scale (default 1), angle (default 0).
void registerLabel(ActorTypes& types);
// The set-up values objLabel takes, for types derived from Label.
SetupDecls labelSetups();
}  // namespace korvane
