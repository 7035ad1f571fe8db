#include "levels/numbers/letter_dials.h"

#include "core/level_book.h"
#include "core/level_frame.h"
#include "engine/world.h"

namespace korvane {

namespace {

class Dial : public Actor {
 public:
  void onSceneStart() override {
    let_ = 1;
    value_ = dials::letterAt(let_);
  }

  void onTap() override {
    World& w = world();
    int place = static_cast<int>(setupNumber("letter"));
    let_ = dials::next(let_);
    playSound(w, sound::kTile);
    value_ = dials::letterAt(let_);
    LetterDialValues& v = w.values<LetterDialValues>();
    if (place >= 1 && place <= 6) v.l[static_cast<std::size_t>(place - 1)] = value_;
    if (dials::spells(v.l, kLevel53Word))
      markLevelSolved(w);
    else
      showDoorClosed(w);
  }

  void onDraw() override {
    drawSelf();
    World& w = world();
    w.setFont("fontA26B");
    w.setColour(kBlack);
    w.setAlign(HAlign::Centre, VAlign::Middle);
    w.drawText(x, y, value_);
  }

 private:
  int let_ = 1;
  std::string value_ = "A";
};

}  // namespace

void registerLetterDials(ActorTypes& types, LevelBook& levels) {
  types.add<Dial>("objLetter53", "sprL53Dial", {{"letter", SetupKind::Number}});
  levels.onStart(53, [](World& w) { w.values<LetterDialValues>() = {}; });
}

}  // namespace korvane
