// The number grids of levels 36, 51 and 52: the tap step and the two tests as plain rules, the
// level data against the sums its scene prints, and the grids played in their scenes.
#include "levels/numbers/number_grids.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "support/test_game.h"

namespace korvane {
namespace {

using grids::Grid;
using testing::TestGame;

Grid withGiven(std::initializer_list<int> given) {
  Grid g;
  for (int k : given) g.f[static_cast<std::size_t>(k)] = 1;
  return g;
}

TEST(NumberGridRules, OneCellTappedOverAndOverSkipsGivenAndHeldNumbers) {
  struct Case {
    const char* what;
    Grid grid;
    int top;
    std::vector<int> shows;  // after each tap on cell 1, starting empty
  } cases[] = {
      {"level 36 at the start", withGiven({2, 8}), 9, {1, 3, 4, 5, 6, 7, 9, 0, 1, 3}},
      {"level 51 at the start", withGiven({1, 6}), 9, {2, 3, 4, 5, 7, 8, 9, 0, 2}},
      {"level 52 at the start", withGiven({}), 8, {1, 2, 3, 4, 5, 6, 7, 8, 0, 1}},
      {"another cell holds 3 and 4", withGiven({3, 4}), 8, {1, 2, 5, 6, 7, 8, 0}},
  };
  for (Case& c : cases) {
    int v = 0;
    for (std::size_t i = 0; i < c.shows.size(); ++i) {
      v = grids::step(c.grid, 1, v, c.top);
      EXPECT_EQ(v, c.shows[i]) << c.what << ", tap " << i + 1;
      EXPECT_EQ(c.grid.F[1], v) << c.what;
    }
  }
}

TEST(NumberGridRules, ATapFreesTheOldNumberAndTakesTheNew) {
  Grid g = withGiven({2, 8});
  EXPECT_EQ(grids::step(g, 3, 0, 9), 1);
  EXPECT_EQ(grids::step(g, 5, 0, 9), 3);  // 1 is held by cell 3, 2 is given
  EXPECT_EQ(g.f[1] + g.f[2] + g.f[3] + g.f[8], 4);
  // Cell 3 moves from 1 past 2 and 3 to 4; number 1 is free again.
  EXPECT_EQ(grids::step(g, 3, 1, 9), 4);
  EXPECT_EQ(g.f[1], 0);
  EXPECT_EQ(g.f[4], 1);
  // Only 9 above 7 is free: 7 -> 9 -> empty, even though smaller numbers are free; then the smallest.
  g = withGiven({8});
  EXPECT_EQ(grids::step(g, 4, 7, 9), 9);
  EXPECT_EQ(g.f[7], 0);
  EXPECT_EQ(grids::step(g, 4, 9, 9), 0);
  EXPECT_EQ(g.f[9], 0);
  EXPECT_EQ(g.F[4], 0);
  EXPECT_EQ(grids::step(g, 4, 0, 9), 1);
}

// A cell of a solved grid: with every number in use, a tap empties it and the next tap puts the
// same number back.
TEST(NumberGridRules, InAFullGridATapEmptiesACellAndTheNextPutsItsNumberBack) {
  Grid g = withGiven({2, 8});
  for (const auto& [cell, number] : level36Solution()) {
    g.F[static_cast<std::size_t>(cell)] = number;
    g.f[static_cast<std::size_t>(number)] = 1;
  }
  EXPECT_TRUE(grids::solved(g, level36Solution()));
  EXPECT_EQ(grids::step(g, 5, 5, 9), 0);
  EXPECT_FALSE(grids::solved(g, level36Solution()));
  EXPECT_EQ(grids::step(g, 5, 0, 9), 5);
  EXPECT_TRUE(grids::solved(g, level36Solution()));
}

TEST(NumberGridRules, TheLinksOfLevel52) {
  const grids::Links& links = grids::level52Links();
  ASSERT_EQ(links.size(), 17u);
  std::map<int, int> degree;
  for (auto [a, b] : links) {
    ++degree[a];
    ++degree[b];
  }
  EXPECT_EQ(degree, (std::map<int, int>{{1, 6}, {2, 3}, {3, 4}, {4, 4}, {5, 4}, {6, 4}, {7, 3}, {8, 6}}));

  auto grid = [](std::vector<int> numbers) {
    Grid g;
    for (std::size_t c = 0; c < numbers.size(); ++c) g.F[c + 1] = numbers[c];
    return g;
  };
  struct Case {
    std::vector<int> cells;  // cells 1 to 8
    grids::LinkVerdict verdict;
  } cases[] = {
      {{1, 2, 4, 3, 6, 5, 7, 8}, grids::LinkVerdict::Passes},
      {{8, 7, 5, 6, 3, 4, 2, 1}, grids::LinkVerdict::Passes},      // every number n turned to 9 - n
      {{1, 2, 4, 3, 6, 5, 7, 0}, grids::LinkVerdict::Incomplete},  // cell 8 empty
      {{0, 0, 0, 0, 0, 0, 0, 0}, grids::LinkVerdict::Incomplete},
      {{1, 2, 5, 3, 6, 4, 7, 8}, grids::LinkVerdict::Fails},  // cells 3 and 5 (linked) hold 5 and 6
      {{2, 1, 4, 3, 6, 5, 7, 8}, grids::LinkVerdict::Fails},  // cells 1 and 4 hold 2 and 3
      {{1, 2, 3, 4, 5, 6, 8, 7}, grids::LinkVerdict::Fails},  // cells 6 and 8 hold 6 and 7
  };
  for (const Case& c : cases)
    EXPECT_EQ(grids::linkTest(grid(c.cells), links, 8), c.verdict) << c.cells[0] << c.cells[1] << c.cells[2];
}

// The level data of the two Fubuki squares: with the given numbers it uses 1 to 9 once each, it
// adds up to the sums the scene prints on its slates, and no other filling does.
TEST(NumberGridData, EachFubukiSolutionIsTheOnlyOneThatFitsItsPrintedSums) {
  struct Case {
    int level;
    const grids::Solution* solution;
    std::map<int, int> given;    // cell -> number, drawn in the backdrop
    double rowSumX, columnSumY;  // where the scene puts the slates' labels
  } cases[] = {
      {36, &level36Solution(), {{6, 8}, {9, 2}}, 503, 411},
      {51, &level51Solution(), {{2, 1}, {4, 6}}, 560, 402},
  };
  for (const Case& c : cases) {
    std::array<int, 9> cells{};
    for (auto [cell, n] : c.given) cells[static_cast<std::size_t>(cell - 1)] = n;
    for (auto [cell, n] : *c.solution) cells[static_cast<std::size_t>(cell - 1)] = n;
    std::array<int, 9> sorted = cells;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::array<int, 9>{1, 2, 3, 4, 5, 6, 7, 8, 9})) << c.level;

    // The printed sums, read from the scene's labels: rows top to bottom, columns left to right.
    TestGame g;
    g.play("goto rm" + std::to_string(c.level) + "\n");
    const SceneDef* scene = g.world().scene();
    ASSERT_NE(scene, nullptr);
    std::vector<std::pair<double, int>> rows, columns;
    for (const Placement& p : scene->actors) {
      if (p.type != "objLabel") continue;
      int n = std::atoi(p.setup.at("text").text.c_str());
      if (p.x == c.rowSumX) rows.push_back({p.y, n});
      if (p.y == c.columnSumY) columns.push_back({p.x, n});
    }
    std::sort(rows.begin(), rows.end());
    std::sort(columns.begin(), columns.end());
    ASSERT_EQ(rows.size(), 3u) << c.level;
    ASSERT_EQ(columns.size(), 3u) << c.level;
    auto sums = [](const std::array<int, 9>& v) {
      std::array<int, 6> s{};
      for (int i = 0; i < 3; ++i) {
        s[static_cast<std::size_t>(i)] = v[3 * i] + v[3 * i + 1] + v[3 * i + 2];
        s[static_cast<std::size_t>(3 + i)] = v[i] + v[3 + i] + v[6 + i];
      }
      return s;
    };
    std::array<int, 6> printed{rows[0].second,    rows[1].second,    rows[2].second,
                               columns[0].second, columns[1].second, columns[2].second};
    EXPECT_EQ(sums(cells), printed) << c.level;

    // Every filling of the open cells with the numbers left over: exactly one fits.
    std::array<int, 9> trial = cells;
    std::vector<int> open, free;
    for (auto [cell, n] : *c.solution) {
      open.push_back(cell);
      free.push_back(n);
    }
    std::sort(free.begin(), free.end());
    int fits = 0;
    do {
      for (std::size_t i = 0; i < open.size(); ++i) trial[static_cast<std::size_t>(open[i] - 1)] = free[i];
      if (sums(trial) == printed) ++fits;
    } while (std::next_permutation(free.begin(), free.end()));
    EXPECT_EQ(fits, 1) << c.level;
  }
}

// --- played in the scenes --------------------------------------------------------

std::string door(TestGame& g) {
  return g.world().find("objSafeDoor")->pictureName();
}

// Taps the cell with `function` until it shows `number`.
void setCell(TestGame& g, const std::string& type, int cell, int number) {
  const grids::Grid& grid = g.world().values<NumberGridValues>().grid;
  for (int i = 0; i < 10 && grid.F[static_cast<std::size_t>(cell)] != number; ++i)
    g.play("tap " + type + " function=" + std::to_string(cell) + "\n");
  ASSERT_EQ(grid.F[static_cast<std::size_t>(cell)], number) << type << " cell " << cell;
}

TEST(NumberGrids, Level36OpensOnTheSolutionAndClosesWhenItIsBroken) {
  TestGame g;
  g.enterLevel(36);
  EXPECT_EQ(g.world().count("objFubuki"), 7);
  g.play("tap objFubuki function=1\n");
  EXPECT_EQ(g.world().values<NumberGridValues>().grid.F[1], 1);  // 2 and 8 are given
  const auto& solution = level36Solution();
  for (std::size_t i = 0; i < solution.size(); ++i) {
    EXPECT_EQ(door(g), "sprSafeDoorClose");
    setCell(g, "objFubuki", solution[i].first, solution[i].second);
  }
  EXPECT_EQ(door(g), "sprSafeDoorOpen");
  EXPECT_EQ(g.saveValue("Level36"), "1");
  // The cell's number is drawn; one more tap empties the cell and closes the door.
  g.play("frames 1\n");
  const DrawCommand* nine = g.findText("9");
  ASSERT_NE(nine, nullptr);
  EXPECT_EQ(nine->style.font, "fontA26B");
  EXPECT_EQ(nine->x, g.world().find("objFubuki", 5)->x);
  g.play("tap objFubuki function=7\n");
  EXPECT_EQ(door(g), "sprSafeDoorClose");
  EXPECT_EQ(g.saveValue("Level36"), "1");  // closing writes nothing
  g.play("tap objFubuki function=7\n");
  EXPECT_EQ(door(g), "sprSafeDoorOpen");
  // Reset: the grid starts empty, the door closed, the cells never set the door at the start.
  g.play("tap objReset\n");
  EXPECT_EQ(door(g), "sprSafeDoorClose");
  const grids::Grid& grid = g.world().values<NumberGridValues>().grid;
  EXPECT_EQ(grid.F, (std::array<int, 10>{}));
  EXPECT_EQ(grid.f, (std::array<int, 10>{0, 0, 1, 0, 0, 0, 0, 0, 1, 0}));
  // The solve was recorded: through the keypad's Esc, the door takes it and shows open, and the
  // grid waited under the keypad as it was left.
  setCell(g, "objFubuki", 1, 3);
  g.play("tap objSafeDoor\nkey Escape\n");
  EXPECT_EQ(door(g), "sprSafeDoorOpen");
  EXPECT_EQ(grid.F[1], 3);
  g.play("tap objFubuki function=1\n");
  EXPECT_EQ(door(g), "sprSafeDoorClose");
}

TEST(NumberGrids, Level36IsRedForEveryCodeOnTheKeypad) {
  TestGame g;
  g.enterLevel(36);
  g.play("tap objSafeDoor\nkey 3\nkey 7\nkey 4\nkey Enter\nkey Escape\n");
  EXPECT_EQ(g.world().sceneName(), "rm36");
  EXPECT_EQ(door(g), "sprSafeDoorClose");
}

// Level 52's door changes only while all eight stars hold a number.
TEST(NumberGrids, Level52JudgesOnlyAFullGrid) {
  TestGame g;
  g.enterLevel(52, "Level52=1\nNewGame=0\n");  // back from a confirmed code: the door shows open
  EXPECT_EQ(door(g), "sprSafeDoorOpen");
  const grids::Grid& grid = g.world().values<NumberGridValues>().grid;
  for (int c = 1; c <= 7; ++c) setCell(g, "objNum", c, c == 1 ? 2 : c == 2 ? 1 : c);
  EXPECT_EQ(door(g), "sprSafeDoorOpen");  // seven stars filled: no judgement yet
  setCell(g, "objNum", 8, 8);
  EXPECT_EQ(door(g), "sprSafeDoorClose");  // stars 1 and 3 are joined and hold 2 and 3
  setCell(g, "objNum", 1, 0);
  EXPECT_EQ(door(g), "sprSafeDoorClose");
  setCell(g, "objNum", 2, 2);
  setCell(g, "objNum", 1, 1);
  EXPECT_EQ(door(g), "sprSafeDoorOpen");
  EXPECT_EQ(g.saveValue("Level52"), "1");
  setCell(g, "objNum", 4, 0);
  EXPECT_EQ(door(g), "sprSafeDoorOpen");
  EXPECT_EQ(grid.f[4], 0);
  // Stars draw their numbers centred, in the smaller font.
  g.play("frames 1\n");
  const DrawCommand* eight = g.findText("8");
  ASSERT_NE(eight, nullptr);
  EXPECT_EQ(eight->style.font, "fontA18");
  EXPECT_EQ(eight->style.halign, HAlign::Centre);
  EXPECT_EQ(g.findText("4"), nullptr);
}

// The frame leaves f9 and F9 alone in level 52, and it has no star 9.
TEST(NumberGrids, Level52StartsWithEightEmptyStarsAndLeavesNumberNine) {
  TestGame g;
  g.enterLevel(36);
  grids::Grid& grid = g.world().values<NumberGridValues>().grid;
  grid.F[9] = 4;  // as if a cell 9 had held 4
  grid.f[9] = 1;
  g.play("save CurrentLevel=52\nsave NewGame=1\ngoto rm52\n");
  EXPECT_EQ(g.world().count("objNum"), 8);
  EXPECT_EQ(grid.F, (std::array<int, 10>{0, 0, 0, 0, 0, 0, 0, 0, 0, 4}));
  EXPECT_EQ(grid.f, (std::array<int, 10>{0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
}

// Every line between two joined stars shows: the stars (points 52 pixels from their centres) leave
// a stretch of it clear, the two middle stars too.
TEST(NumberGrids, Level52ShowsEveryLineBetweenJoinedStars) {
  TestGame g;
  g.enterLevel(52);
  auto star = [&](int cell) {
    for (int k = 0; k < g.world().count("objNum"); ++k) {
      Actor* a = g.world().find("objNum", k);
      if (a->setupNumber("function") == cell) return a;
    }
    return static_cast<Actor*>(nullptr);
  };
  constexpr double kStarPoint = 52, kClear = 25;
  for (auto [a, b] : grids::level52Links()) {
    Actor* p = star(a);
    Actor* q = star(b);
    ASSERT_TRUE(p && q);
    EXPECT_GE(std::hypot(p->x - q->x, p->y - q->y) - 2 * kStarPoint, kClear) << a << "-" << b;
  }
}

}  // namespace
}  // namespace korvane
