#include "levels/numbers/names_faces.h"

#include <string>

#include "core/level_frame.h"
#include "core/pair_marks.h"
#include "engine/world.h"

namespace korvane {

namespace nf = names_faces;

namespace {

constexpr Colour kLineFrom{0xFF, 0x00, 0x00, 255};
constexpr Colour kLineTo{0x00, 0x00, 0xFF, 255};
constexpr double kLineWidth = 7;
constexpr double kNameDepth = -5;   // the cards lie over the lines that reach them
constexpr double kLinesDepth = -6;  // the lines over the portraits and cards they pass

// Takes the picture of its key, for example sprNamePerson3 for "person3".
void takeKeyPicture(Actor& a, const std::string& prefix, const std::string& key) {
  int k = nf::personOf(key);
  if (k == 0) {
    a.world().warn(a.type() + ": '" + key + "' is not a person's key (person1 to person9)");
    return;
  }
  a.setPicture(prefix + std::to_string(k));
}

// A name card or a portrait: a tap chooses it (and makes the pair with a chosen one of the other
// kind); letting go on it after a press on the other kind does the same. A chosen one wears a ring.
class NameCard : public Actor {
 public:
  void onCreate() override { depth = kNameDepth; }
  void onSceneStart() override { takeKeyPicture(*this, "sprNamePerson", setupText("name")); }
  void onTap() override {
    pairPressed(*this);
    choose();
  }
  void onRelease() override {
    if (pairReleasedOnOther(*this)) choose();
  }
  void onDraw() override {
    drawSelf();
    World& w = world();
    if (w.values<NamesFacesValues>().board.selectN == setupText("name"))
      drawChosenEnd(w, *this, x + nf::kLineOffset, y + nf::kLineOffset);
  }

 private:
  void choose() {
    playSound(world(), sound::kPlace);
    nf::tapName(world().values<NamesFacesValues>().board, setupText("name"), x, y);
  }
};

class Portrait : public Actor {
 public:
  void onSceneStart() override { takeKeyPicture(*this, "sprFacePerson", setupText("face")); }
  void onTap() override {
    pairPressed(*this);
    choose();
  }
  void onRelease() override {
    if (pairReleasedOnOther(*this)) choose();
  }
  void onStep() override { pairStep(world()); }
  void onDraw() override {
    drawSelf();
    World& w = world();
    const nf::Board& b = w.values<NamesFacesValues>().board;
    if (b.selectF == setupText("face")) drawChosenEnd(w, *this, x + nf::kLineOffset, y + nf::kLineOffset);
    // The test, every frame: the door follows the matching.
    showSolved(w, nf::solved(b));
  }

 private:
  void choose() {
    playSound(world(), sound::kPlace);
    nf::tapFace(world().values<NamesFacesValues>().board, setupText("face"));
  }
};

// Clears every line, flag and selection when it is made, at every start of the scene; draws the
// strings from the portraits' pins to the cards' pins, over the portraits they pass so that none
// disappears behind a frame, under the cards.
class Control84 : public Actor {
 public:
  void onCreate() override {
    depth = kLinesDepth;
    world().values<NamesFacesValues>() = {};
  }
  void onDraw() override {
    World& w = world();
    const nf::Board& b = w.values<NamesFacesValues>().board;
    for (int n = 0; n < w.count("obj84Face"); ++n) {
      Actor* face = w.find("obj84Face", n);
      const int k = nf::personOf(face->setupText("face"));
      if (k == 0) continue;
      const std::size_t i = static_cast<std::size_t>(k - 1);
      if (b.endX[i] > 0)
        w.drawLine(face->x + nf::kLineOffset, face->y + nf::kLineOffset, b.endX[i], b.endY[i], kLineWidth, kLineFrom,
                   kLineTo);
    }
  }
};

}  // namespace

void registerNamesFaces(ActorTypes& types, LevelBook&) {
  types.add<NameCard>("obj84Name", "sprNamePerson1", {{"name", SetupKind::Text}});
  types.add<Portrait>("obj84Face", "sprFacePerson1", {{"face", SetupKind::Text}});
  types.add<Control84>("obj84Control");
}

}  // namespace korvane
