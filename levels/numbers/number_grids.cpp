#include "levels/numbers/number_grids.h"

#include <string>

#include "core/level_book.h"
#include "core/level_frame.h"
#include "engine/world.h"

namespace korvane {

// Level 36: 8 and 2 are given in cells 6 and 9; rows sum to 14, 14, 17 and columns to 13, 18, 14.
const grids::Solution& level36Solution() {
  static const grids::Solution s = {{1, 3}, {2, 7}, {3, 4}, {4, 1}, {5, 5}, {7, 9}, {8, 6}};
  return s;
}

// Level 51: 1 and 6 are given in cells 2 and 4; rows sum to 14, 15, 16 and columns to 14, 17, 14.
const grids::Solution& level51Solution() {
  static const grids::Solution s = {{1, 5}, {3, 8}, {5, 7}, {6, 2}, {7, 3}, {8, 9}, {9, 4}};
  return s;
}

namespace {

enum class Kind { Fubuki36, Fubuki51, Links52 };

// A cell of a grid. Its picture is only the area that takes taps; the backdrop draws the cell.
template <Kind K>
class Cell : public Actor {
 public:
  void onTap() override {
    World& w = world();
    grids::Grid& grid = w.values<NumberGridValues>().grid;
    playSound(w, sound::kPlace);
    value_ = grids::step(grid, static_cast<int>(setupNumber("function")), value_, K == Kind::Links52 ? 8 : 9);
    if constexpr (K == Kind::Links52) {
      // While a cell is empty the door keeps its picture.
      grids::LinkVerdict verdict = grids::linkTest(grid, grids::level52Links(), 8);
      if (verdict != grids::LinkVerdict::Incomplete) showSolved(w, verdict == grids::LinkVerdict::Passes);
    } else {
      showSolved(w, grids::solved(grid, K == Kind::Fubuki36 ? level36Solution() : level51Solution()));
    }
  }

  void onDraw() override {
    if (value_ <= 0) return;
    World& w = world();
    w.setColour(kBlack);
    if constexpr (K == Kind::Links52) {
      w.setFont("fontA18");
      w.setAlign(HAlign::Centre, VAlign::Middle);
    } else {
      // The number starts at the cell's own x; the picture's reference point puts it mid-cell.
      w.setFont("fontA26B");
      w.setAlign(HAlign::Left, VAlign::Middle);
    }
    w.drawText(x, y, std::to_string(value_));
  }

 private:
  int value_ = 0;
};

}  // namespace

void registerNumberGrids(ActorTypes& types, LevelBook& levels) {
  types.add<Cell<Kind::Fubuki36>>("objFubuki", "sprL36Cell", {{"function", SetupKind::Number}});
  types.add<Cell<Kind::Fubuki51>>("objFubuki2", "sprL51Cell", {{"function", SetupKind::Number}});
  types.add<Cell<Kind::Links52>>("objNum", "sprL52Cell", {{"function", SetupKind::Number}});
  levels.onStart(36, [](World& w) {
    grids::Grid& g = w.values<NumberGridValues>().grid;
    g = {};
    g.f[2] = g.f[8] = 1;
  });
  levels.onStart(51, [](World& w) {
    grids::Grid& g = w.values<NumberGridValues>().grid;
    g = {};
    g.f[1] = g.f[6] = 1;
  });
  levels.onStart(52, [](World& w) {
    grids::Grid& g = w.values<NumberGridValues>().grid;
    for (int k = 1; k <= 8; ++k) g.f[static_cast<std::size_t>(k)] = g.F[static_cast<std::size_t>(k)] = 0;
  });
}

}  // namespace korvane
