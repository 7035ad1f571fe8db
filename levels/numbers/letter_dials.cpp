/*
 * Each dial keeps its own position and letter, and a tap copies the letter into the shared
 * LetterDialValues before the whole word is tested there, so a tap can make the word or break it
 * again.
 */
#include "levels/numbers/letter_dials.h"

#include "core/level_book.h"
#include "core/level_frame.h"
#include "engine/world.h"

namespace korvane {

namespace {

class Dial : public Actor {
 public:
  void onSceneStart() override {
    letterPosition_ = 1;
    value_ = dials::letterAt(letterPosition_);
  }

  void onTap() override {
    World& w = world();
    int place = static_cast<int>(setupNumber("letter"));
    letterPosition_ = dials::next(letterPosition_);
    playSound(w, sound::kTile);
    value_ = dials::letterAt(letterPosition_);
    LetterDialValues& v = w.values<LetterDialValues>();
    // A dial with a place outside 1 to 6 still turns but never affects the word.
    if (place >= 1 && place <= 6) v.l[static_cast<std::size_t>(place - 1)] = value_;
    showSolved(w, dials::spells(v.l, kLevel53Word));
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
  int letterPosition_ = 1;  // the letter it shows, counted from 1 ("A") to 15 ("O")
  std::string value_ = "A";
};

}  // namespace

void registerLetterDials(ActorTypes& types, LevelBook& levels) {
  types.add<Dial>("objLetter53", "sprL53Dial", {{"letter", SetupKind::Number}});
  // Matches the "A" that onSceneStart gives each dial, so display and word test agree before the
  // first tap.
  levels.onStart(53, [](World& w) { w.values<LetterDialValues>() = {}; });
}

}  // namespace korvane
