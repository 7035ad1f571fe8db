/*
 * Flattens a scene into lines of text, so that two moments can be compared as plain vectors.
 * Actors are read live, but texts come from the last frame's draw list, so a frame must have run
 * for them to be current. The order is fixed: actors, backdrop, texts.
 */
#include "support/scene_state.h"

#include <algorithm>
#include <sstream>

namespace korvane::testing {

std::vector<std::string> actorState(const std::vector<Actor*>& actors, bool withoutDoor) {
  std::vector<std::string> out;
  for (Actor* a : actors) {
    std::ostringstream s;
    s << a->type() << " #" << a->serial() << " at " << a->x << "," << a->y << " turned " << a->angle << " scaled "
      << a->xscale << "," << a->yscale << " alpha " << a->alpha << (a->visible ? " shown " : " hidden ");
    // The door's line stays, with its place and visibility; only its picture is dropped.
    if (!(withoutDoor && a->type() == "objSafeDoor")) s << a->pictureName();
    out.push_back(s.str());
  }
  return out;
}

std::vector<std::string> textState(World& w) {
  std::vector<std::string> out;
  for (const DrawCommand& c : w.lastFrame().commands)
    if (c.kind == DrawCommand::Kind::Text) {
      std::ostringstream s;
      s << "text \"" << c.text << "\" at " << c.x << "," << c.y << " in " << c.style.font << " " << c.colour.hex();
      out.push_back(s.str());
    }
  return out;
}

std::vector<std::string> levelState(World& w, bool withoutDoor) {
  std::vector<std::string> out = actorState(w.actors(), withoutDoor), texts = textState(w);
  out.push_back("backdrop " + w.backdrop());
  out.insert(out.end(), texts.begin(), texts.end());
  return out;
}

std::string difference(const std::vector<std::string>& before, const std::vector<std::string>& after) {
  std::string out;
  int told = 0;
  // Lines are paired by index, so one extra actor shifts all that follow; stopping at four
  // differing pairs keeps the message short.
  for (std::size_t i = 0; i < std::max(before.size(), after.size()) && told < 4; ++i) {
    std::string b = i < before.size() ? before[i] : "(nothing)", a = i < after.size() ? after[i] : "(nothing)";
    if (a == b) continue;
    out += "\n    before: " + b + "\n    after:  " + a;
    ++told;
  }
  return out;
}

}  // namespace korvane::testing
