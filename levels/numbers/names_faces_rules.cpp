/*
 * Keeps one pending selection per side; the second tap, of either kind, calls join, which records
 * the line and the verdict and empties both sides. A new join overwrites the portrait's old one,
 * so a match can be made or undone later.
 */
#include "levels/numbers/names_faces_rules.h"

namespace korvane::names_faces {

int personOf(const std::string& key) {
  for (int k = 1; k <= kPeople; ++k)
    if (key == keyOf(k)) return k;
  return 0;
}

std::string keyOf(int k) {
  return "person" + std::to_string(k);
}

namespace {

// Joins portrait `face` to the selected card and empties the selection.
void join(Board& b, const std::string& face) {
  // Both taps turn away keys that personOf rejects, so the index is 0 to 8.
  std::size_t i = static_cast<std::size_t>(personOf(face) - 1);
  b.endX[i] = b.selectNX;
  b.endY[i] = b.selectNY;
  b.matched[i] = b.selectN == face ? 1 : 0;
  b.selectN = kNone;
  // Cleared last: tapName passes b.selectF itself as face, so face changes here too.
  b.selectF = kNone;
}

}  // namespace

void tapName(Board& b, const std::string& name, double cardX, double cardY) {
  if (personOf(name) == 0) return;
  b.selectN = name;
  b.selectNX = cardX + kLineOffset;
  b.selectNY = cardY + kLineOffset;
  if (b.selectF != kNone) join(b, b.selectF);
}

void tapFace(Board& b, const std::string& face) {
  if (personOf(face) == 0) return;
  b.selectF = face;
  if (b.selectN != kNone) join(b, face);
}

bool solved(const Board& b) {
  for (int m : b.matched)
    if (m != 1) return false;
  return true;
}

}  // namespace korvane::names_faces
