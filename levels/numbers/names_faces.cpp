#include "levels/numbers/names_faces.h"

#include <string>

#include "core/level_frame.h"
#include "engine/world.h"

namespace korvane {

namespace nf = names_faces;

namespace {

constexpr Colour kLineFrom{0xFF, 0x00, 0x00, 255};
constexpr Colour kLineTo{0x00, 0x00, 0xFF, 255};
constexpr double kLineWidth = 7;
constexpr double kNameDepth = -5;  // the cards lie over the lines that reach them

// Takes the picture of its key, for example sprNamePerson3 for "person3".
void takeKeyPicture(Actor& a, const std::string& prefix, const std::string& key) {
  int k = nf::personOf(key);
  if (k == 0) {
    a.world().warn(a.type() + ": '" + key + "' is not a person's key (person1 to person9)");
    return;
  }
  a.setPicture(prefix + std::to_string(k));
}

class NameCard : public Actor {
 public:
  void onCreate() override { depth = kNameDepth; }
  void onSceneStart() override { takeKeyPicture(*this, "sprNamePerson", setupText("name")); }
  void onTap() override {
    playSound(world(), sound::kPlace);
    nf::tapName(world().values<NamesFacesValues>().board, setupText("name"), x, y);
  }
};

class Portrait : public Actor {
 public:
  void onSceneStart() override { takeKeyPicture(*this, "sprFacePerson", setupText("face")); }
  void onTap() override {
    playSound(world(), sound::kPlace);
    nf::tapFace(world().values<NamesFacesValues>().board, setupText("face"));
  }
  void onDraw() override {
    drawSelf();
    World& w = world();
    const nf::Board& b = w.values<NamesFacesValues>().board;
    int k = nf::personOf(setupText("face"));
    if (k > 0) {
      std::size_t i = static_cast<std::size_t>(k - 1);
      if (b.endX[i] > 0)
        w.drawLine(x + nf::kLineOffset, y + nf::kLineOffset, b.endX[i], b.endY[i], kLineWidth, kLineFrom, kLineTo);
    }
    // The test, every frame: the door follows the matching.
    showSolved(w, nf::solved(b));
  }
};

// Clears every line, flag and selection when it is made, at every start of the scene.
class Control84 : public Actor {
 public:
  void onCreate() override { world().values<NamesFacesValues>() = {}; }
};

}  // namespace

void registerNamesFaces(ActorTypes& types, LevelBook&) {
  types.add<NameCard>("obj84Name", "sprNamePerson1", {{"name", SetupKind::Text}});
  types.add<Portrait>("obj84Face", "sprFacePerson1", {{"face", SetupKind::Text}});
  types.add<Control84>("obj84Control");
}

}  // namespace korvane
