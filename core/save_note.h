#pragma once
// The small note that tells the player their progress is not being saved, and why.
#include <string>

namespace korvane {

class World;

// Game-wide: why the save record cannot be written just now ("" while it can), and the frame
// that trouble began in.
struct SaveTrouble {
  std::string reason;
  long since = 0;
};

// Told by the store whenever saving stops or starts working again.
void setSaveTrouble(World& world, const std::string& reason);

// The note's text, or "" while saving works.
std::string saveNoteText(World& world);

// Draws "Progress can't be saved: …" small at the bottom left of the scene while there is
// trouble. With `visitStart` >= 0 (a level scene) the note shows only for a few seconds after
// the visit or the trouble began, so that it never hides the picture for long. The text style
// is left as it was.
void drawSaveNote(World& world, long visitStart = -1);

// How long the note shows in a level scene.
inline constexpr long kSaveNoteFrames = 150;

}  // namespace korvane
