/*
 * Keeps one game-wide record of why saving fails and since when, and draws it as a strip over the
 * scene. The setter stamps the frame, and the drawing measures the note's age from it.
 */
#include "core/save_note.h"

#include <algorithm>

#include "engine/world.h"

namespace korvane {

void setSaveTrouble(World& w, const std::string& reason) {
  SaveTrouble& t = w.values<SaveTrouble>();
  // Repeating the same reason must not move the start frame, or the note would never time out in a
  // level.
  if (t.reason == reason) return;
  t.reason = reason;
  t.since = w.frameNumber();
}

std::string saveNoteText(World& w) {
  const SaveTrouble& t = w.values<SaveTrouble>();
  return t.reason.empty() ? std::string() : "Progress can't be saved: " + t.reason;
}

void drawSaveNote(World& w, long visitStart) {
  const SaveTrouble& t = w.values<SaveTrouble>();
  if (t.reason.empty()) return;
  // The later start counts: a visit from frame 100 with trouble from 400 shows the note through
  // frame 549. A negative visitStart skips the limit.
  if (visitStart >= 0 && w.frameNumber() - std::max(visitStart, t.since) >= kSaveNoteFrames) return;
  const std::string text = saveNoteText(w);
  // fontA12 runs about 7 px a character; the strip is a little wider than the text.
  const double width = 20 + 7.2 * static_cast<double>(text.size());
  const double height = 22;
  const double x = 6, y = w.sceneHeight() - height - 6;
  const TextStyle kept = w.textStyle();
  w.drawRect(x, y, width, height, Colour::fromHex(0xF4EBD9), Colour::fromHex(0xE76F51));
  w.setFont("fontA12");
  w.setColour(Colour::fromHex(0x2B2D42));
  w.setAlign(HAlign::Left, VAlign::Middle);
  w.drawText(x + 8, y + height / 2, text);
  w.textStyle() = kept;
}

}  // namespace korvane
