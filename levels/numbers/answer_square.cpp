/*
 * The numbers live in the world's values, not in the circles. A tap changes the entry its circle's
 * n names, and circles and squares read the entries again on each draw, so the sums follow a tap
 * with no message between them. The start of level 46 puts the starting numbers back.
 */
#include "levels/numbers/answer_square.h"

#include <string>

#include "core/level_book.h"
#include "core/level_frame.h"
#include "engine/world.h"

namespace korvane {

namespace {

// The number of circle k, or null for a circle the figure does not have.
int* circle(World& w, double k) {
  // The cast drops a fraction, so 3.9 means circle 3; the unused entry 0 is refused below.
  int i = static_cast<int>(k);
  if (i < 1 || i > 10) return nullptr;
  return &w.values<AnswerSquareValues>().n[static_cast<std::size_t>(i)];
}

void centredText(World& w) {
  w.setFont("fontA26B");
  w.setColour(kBlack);
  w.setAlign(HAlign::Centre, VAlign::Middle);
}

class Circle : public Actor {
 public:
  void onTap() override {
    if (int* n = circle(world(), setupNumber("n"))) *n = sums::next(*n);
    playSound(world(), sound::kPlace);
  }
  void onDraw() override {
    drawSelf();
    World& w = world();
    centredText(w);
    if (const int* n = circle(w, setupNumber("n"))) w.drawText(x, y, std::to_string(*n));
  }
};

class Square : public Actor {
 public:
  void onDraw() override {
    drawSelf();
    World& w = world();
    const sums::Circles& n = w.values<AnswerSquareValues>().n;
    int a = static_cast<int>(setupNumber("a"));
    centredText(w);
    if (a == 1 && sums::solved(n)) w.drawText(x, y + 70, kLevel46Code);
    // Squares count from 1 and sums from 0, so a = 2 shows entry 1; an a outside 1 to 4 draws no
    // number.
    if (a >= 1 && a <= 4) w.drawText(x, y, std::to_string(sums::squareSums(n)[static_cast<std::size_t>(a - 1)]));
  }
};

}  // namespace

void registerAnswerSquare(ActorTypes& types, LevelBook& levels) {
  types.add<Circle>("objAnswerCircle", "sprL46Circle", {{"n", SetupKind::Number}});
  types.add<Square>("objAnswerSquare", "sprL46Square", {{"a", SetupKind::Number}});
  levels.onStart(46, [](World& w) { w.values<AnswerSquareValues>() = {}; });
}

}  // namespace korvane
