#include "levels/interactions/dustbin.h"

#include <string>

#include "engine/world.h"

namespace korvane {

namespace {

// The note is written in ballpoint blue.
constexpr Colour kInk{0x2F, 0x4E, 0x9E, 255};
// Where the writing sits on the sheet, as parts of the sheet's size: low enough that none of it
// shows above the bin's rim while the sheet is still inside.
constexpr double kNoteLineY = 0.56;
constexpr double kCodeLineY = 0.79;
constexpr double kCodeScale = 1.5;

class Paper : public Actor {
 public:
  std::string note;
  std::string code;

  void onCreate() override { depth = 1; }

  void onTap() override {
    World& w = world();
    for (Actor* a : w.actors()) {
      if (a->type() != "objPaper6") continue;
      a->x = 1;
      a->y = w.sceneHeight() / 4.0;
      a->depth = -8;
    }
  }

  void onDraw() override {
    drawSelf();
    const PictureInfo* p = picture();
    if (!p) return;
    World& w = world();
    // The writing leaves the text style as it found it, so the frame's own texts keep their look.
    TextStyle before = w.textStyle();
    double left = x - p->originX, top = y - p->originY;
    w.setColour(kInk);
    w.setAlign(HAlign::Centre, VAlign::Middle);
    if (!note.empty()) {
      w.setFont("fontA18");
      w.drawText(left + p->width / 2, top + p->height * kNoteLineY, note);
    }
    if (!code.empty()) {
      w.setFont("fontA26B");
      w.drawText(left + p->width / 2, top + p->height * kCodeLineY, code, kCodeScale, kCodeScale);
    }
    w.textStyle() = before;
  }
};

class Dustbin : public Actor {
 public:
  void onSceneStart() override { depth = setupNumber("depth", 0); }

  void onTap() override {
    auto* sheet = world().createAs<Paper>("objPaper6", x, y);
    if (!sheet) return;
    sheet->depth = depth + 1;  // just behind the bin: it sticks out over the rim
    sheet->note = setupText("note");
    sheet->code = setupText("code");
  }
};

}  // namespace

void registerDustbin(ActorTypes& types, LevelBook&) {
  types.add<Dustbin>("objDustbin6", "sprDustbin6", {{"note", SetupKind::Text}, {"code", SetupKind::Text}, {"depth", SetupKind::Number}});
  types.add<Paper>("objPaper6", "sprPaper6");
}

}  // namespace korvane
