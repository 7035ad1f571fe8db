/*
 * Joins pictures to word cards across two kinds of actor. At scene start each files its serial
 * under its number in PictureWordValues; the joins themselves live in the pictures' dr. A tap
 * gathers selection and joins into a plain Board, lets the rules change it, writes it back and
 * tests it, so both kinds of actor go through the same steps. Drawing looks up a joined card by
 * its serial.
 */
#include "levels/numbers/pictures_words.h"

#include <string>

#include "core/level_book.h"
#include "core/level_frame.h"
#include "core/pair_marks.h"
#include "engine/world.h"
#include "levels/numbers/pictures_words_rules.h"

namespace korvane {

namespace pw = pictures_words;

namespace {

constexpr Colour kLineFrom{0x00, 0x00, 0x00, 255};
constexpr Colour kLineTo{0x00, 0x00, 0xFF, 255};
constexpr double kLineWidth = 5;
constexpr double kCardDepth = -5;  // cards lie over the lines that reach them

// Null when the serial is 0 or no actor in the world has it, so callers check the result.
Actor* bySerial(const World& w, long serial) {
  if (serial == 0) return nullptr;
  for (Actor* a : w.actors())
    if (a->serial() == serial) return a;
  return nullptr;
}

// Declared ahead because Picture's static helpers look up pictures by number, while the lookup's
// cast needs the finished class.
class Picture;
Picture* pictureActor(World& w, int k);

class Picture : public Actor {
 public:
  int dr = 0;  // the card this picture is joined to, 0 when none

  void onSceneStart() override {
    World& w = world();
    number_ = pw::pictureNumber(setupText("apic"));
    if (number_ == 0) {
      w.warn("objPicture: no picture is named '" + setupText("apic") + "'");
      return;
    }
    setPicture(pw::picturePicture(number_));
    w.values<PictureWordValues>().pictures[static_cast<std::size_t>(number_)] = serial();
    dr = 0;
  }

  void onTap() override {
    pairPressed(*this);
    choose();
  }
  // Let go here after a press on a card: the same as a tap here.
  void onRelease() override {
    if (pairReleasedOnOther(*this)) choose();
  }
  void onStep() override { pairStep(world()); }

  void onDraw() override {
    drawSelf();
    World& w = world();
    if (number_ != 0 && w.values<PictureWordValues>().selectedPicture == number_) drawChosenEnd(w, *this, x, y);
    if (dr <= 0) return;
    if (Actor* card = bySerial(w, w.values<PictureWordValues>().words[static_cast<std::size_t>(dr)]))
      w.drawLine(x, y, card->x, card->y, kLineWidth, kLineFrom, kLineTo);
  }

  // The selection and every picture's join, as plain values.
  static pw::Board board(World& w) {
    const PictureWordValues& v = w.values<PictureWordValues>();
    pw::Board b;
    b.selectedPicture = v.selectedPicture;
    b.selectedWord = v.selectedWord;
    // A picture that is absent leaves its entry 0, and since no picture's own word is 0 the board
    // cannot be solved without it.
    for (int k = 1; k <= pw::kPictures; ++k)
      if (Picture* p = pictureActor(w, k)) b.dr[static_cast<std::size_t>(k - 1)] = p->dr;
    return b;
  }
  // Writes back every picture's join, not just a tapped one's: a tap on a card changes the dr of
  // whichever picture was selected.
  static void apply(World& w, const pw::Board& b) {
    PictureWordValues& v = w.values<PictureWordValues>();
    v.selectedPicture = b.selectedPicture;
    v.selectedWord = b.selectedWord;
    for (int k = 1; k <= pw::kPictures; ++k)
      if (Picture* p = pictureActor(w, k)) p->dr = b.dr[static_cast<std::size_t>(k - 1)];
  }
  static void test(World& w, const pw::Joins& joins) { showSolved(w, pw::solved(joins)); }

 private:
  void choose() {
    if (number_ == 0) return;
    World& w = world();
    // b is a copy, so the tap has no effect on the game until apply; the test can use b.dr because
    // that is what was just written.
    pw::Board b = board(w);
    pw::tapPicture(b, number_);
    playSound(w, sound::kPlace);
    apply(w, b);
    test(w, b.dr);
  }

  int number_ = 0;
};

Picture* pictureActor(World& w, int k) {
  return dynamic_cast<Picture*>(bySerial(w, w.values<PictureWordValues>().pictures[static_cast<std::size_t>(k)]));
}

class Word : public Actor {
 public:
  void onCreate() override { depth = kCardDepth; }

  void onSceneStart() override {
    World& w = world();
    number_ = pw::wordNumber(setupText("word"));
    if (number_ == 0) {
      w.warn("objWord: no card reads '" + setupText("word") + "'");
      return;
    }
    w.values<PictureWordValues>().words[static_cast<std::size_t>(number_)] = serial();
  }

  void onTap() override {
    pairPressed(*this);
    choose();
  }
  // Let go here after a press on a picture: the same as a tap here.
  void onRelease() override {
    if (pairReleasedOnOther(*this)) choose();
  }

  void onDraw() override {
    drawSelf();
    World& w = world();
    w.setFont("fontA18");
    w.setColour(kBlack);
    w.setAlign(HAlign::Centre, VAlign::Middle);
    w.drawText(x, y, setupText("word"));
    if (number_ != 0 && w.values<PictureWordValues>().selectedWord == number_) drawChosenEnd(w, *this, x, y);
  }

 private:
  // Goes through Picture's helpers because the pictures hold the joins; a card stores none itself.
  void choose() {
    if (number_ == 0) return;
    World& w = world();
    pw::Board b = Picture::board(w);
    pw::tapWord(b, number_);
    playSound(w, sound::kPlace);
    Picture::apply(w, b);
    Picture::test(w, b.dr);
  }

  int number_ = 0;
};

}  // namespace

void registerPicturesWords(ActorTypes& types, LevelBook& levels) {
  types.add<Picture>("objPicture", "sprPicture1", {{"apic", SetupKind::Text}});
  types.add<Word>("objWord", "sprL58Card", {{"word", SetupKind::Text}});
  // Has to come before the actors' onSceneStart, whose serials this reset would otherwise wipe,
  // leaving no picture to join.
  levels.onStart(58, [](World& w) { w.values<PictureWordValues>() = {}; });
}

}  // namespace korvane
