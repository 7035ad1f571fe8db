// Level 88's rotating maze: the maze data, its quarter turns and the ball's fall as plain rules
// (with the shortest way out found from the data alone), then the maze as a player meets it.
#include "levels/boards/rotating_maze.h"

#include <gtest/gtest.h>

#include <map>
#include <queue>
#include <string>
#include <vector>

#include "levels/boards/rotating_maze_rules.h"
#include "support/test_game.h"

namespace korvane {
namespace {

using maze::Grid;
using maze::Pos;
using maze::Turn;
using testing::TestGame;

constexpr Turn C = Turn::Clockwise, A = Turn::Anticlockwise;
// The way out as the level's hints give it.
const std::vector<Turn> kWayOut = {A, A, A, A, C, A, A, A, A, A, C, A, C, C, C, A, C, C, C, A, A, C};

int count(const Grid& g, int content, bool insideOnly) {
  int n = 0;
  for (int c = 1; c <= maze::kSize; ++c)
    for (int r = 1; r <= maze::kSize; ++r) {
      bool inside = c > 1 && c < maze::kSize && r > 1 && r < maze::kSize;
      if (g.at(c, r) == content && (inside || !insideOnly)) ++n;
    }
  return n;
}

TEST(RotatingMazeRules, TheStartingMaze) {
  Grid g = maze::startingMaze();
  EXPECT_EQ(count(g, maze::kWall, true), 72);
  EXPECT_EQ(count(g, maze::kWall, false), 72 + 75);  // the outer ring of 76 less the exit
  EXPECT_EQ(g.at(10, 20), maze::kExit);
  EXPECT_EQ(count(g, maze::kExit, false), 1);
  EXPECT_EQ(maze::ball(g), (Pos{2, 19}));
  EXPECT_EQ(count(g, maze::kBall, false), 1);
  // a few cells from the table, and columns 2 and 20 with nothing inside
  for (Pos p : {Pos{3, 3}, Pos{3, 12}, Pos{3, 14}, Pos{6, 19}, Pos{14, 17}, Pos{16, 19}, Pos{19, 6}})
    EXPECT_EQ(g.at(p.c, p.r), maze::kWall) << p.c << "," << p.r;
  for (Pos p : {Pos{3, 13}, Pos{3, 19}, Pos{2, 2}, Pos{19, 7}, Pos{10, 19}})
    EXPECT_EQ(g.at(p.c, p.r), maze::kEmpty) << p.c << "," << p.r;
  for (int r = 2; r < maze::kSize; ++r) EXPECT_NE(g.at(2, r), maze::kWall) << r;
}

TEST(RotatingMazeRules, QuarterTurnsMoveTheCornersAndFourRestoreTheMaze) {
  Grid marked;
  for (int c = 1; c <= maze::kSize; ++c)
    for (int r = 1; r <= maze::kSize; ++r) marked.at(c, r) = 100 * c + r;
  Grid cw = maze::turned(marked, C), acw = maze::turned(marked, A);
  EXPECT_EQ(cw.at(20, 1), 101);    // top left to top right
  EXPECT_EQ(cw.at(1, 1), 120);     // bottom left to top left
  EXPECT_EQ(acw.at(1, 20), 101);   // top left to bottom left
  EXPECT_EQ(acw.at(20, 20), 120);  // bottom left to bottom right
  EXPECT_EQ(maze::turned(cw, A), marked);
  for (Turn t : {C, A}) {
    Grid g = marked;
    for (int i = 0; i < 4; ++i) g = maze::turned(g, t);
    EXPECT_EQ(g, marked);
  }
  // With falls in between, four turns one way put walls and exit back; the ball has moved.
  Grid g = maze::startingMaze();
  for (int i = 0; i < 4; ++i) {
    g = maze::turned(g, A);
    maze::settle(g);
  }
  Grid start = maze::startingMaze();
  for (int c = 1; c <= maze::kSize; ++c)
    for (int r = 1; r <= maze::kSize; ++r)
      if (start.at(c, r) == maze::kWall || start.at(c, r) == maze::kExit) {
        EXPECT_EQ(g.at(c, r), start.at(c, r));
      }
  EXPECT_NE(maze::ball(g), maze::ball(start));
}

TEST(RotatingMazeRules, TheBallFallsOneCellAtATime) {
  Grid g = maze::turned(maze::startingMaze(), A);
  EXPECT_EQ(maze::ball(g), (Pos{19, 19}));
  EXPECT_EQ(maze::fallStep(g).result, maze::Fall::Rest);  // rests at once
  g = maze::turned(g, A);
  EXPECT_EQ(maze::ball(g), (Pos{19, 2}));
  maze::FallStep s = maze::fallStep(g);
  EXPECT_EQ(s.result, maze::Fall::Moved);
  EXPECT_EQ(s.from, (Pos{19, 2}));
  EXPECT_EQ(s.to, (Pos{19, 3}));
  EXPECT_EQ(g.at(19, 2), maze::kEmpty);
  EXPECT_EQ(maze::settle(g).cells, 16);  // 17 in all

  // Over the exit the fall wins and the exit becomes the ball; a ball on row 20 never moves.
  Grid tiny;
  tiny.at(4, 19) = maze::kBall;
  tiny.at(4, 20) = maze::kExit;
  EXPECT_EQ(maze::fallStep(tiny).result, maze::Fall::Won);
  EXPECT_EQ(tiny.at(4, 20), maze::kBall);
  EXPECT_EQ(maze::fallStep(tiny).result, maze::Fall::Rest);
}

// The way out, found from the maze data alone: every turn is followed by the whole fall, and the
// fewest turns that drop the ball into the exit are 22, the way of the hints.
TEST(RotatingMazeRules, TheShortestWayOutTakesTwentyTwoTurns) {
  std::map<decltype(Grid::cells), int> seen{{maze::startingMaze().cells, 0}};
  std::queue<Grid> todo;
  todo.push(maze::startingMaze());
  int shortest = -1;
  while (!todo.empty() && shortest < 0) {
    Grid g = todo.front();
    todo.pop();
    int turns = seen[g.cells] + 1;
    for (Turn t : {C, A}) {
      Grid next = maze::turned(g, t);
      if (maze::settle(next).won) {
        shortest = turns;
        break;
      }
      if (seen.emplace(next.cells, turns).second) todo.push(next);
    }
  }
  EXPECT_EQ(shortest, 22);

  Grid g = maze::startingMaze();
  for (std::size_t i = 0; i < kWayOut.size(); ++i) {
    g = maze::turned(g, kWayOut[i]);
    if (i + 1 == kWayOut.size()) {
      EXPECT_EQ(maze::ball(g), (Pos{10, 17}));
    }
    maze::Settled s = maze::settle(g);
    EXPECT_EQ(s.won, i + 1 == kWayOut.size()) << "turn " << i + 1;
    if (s.won) {
      EXPECT_EQ(s.cells, 3);
    }
  }
}

// --- the scene -------------------------------------------------------------------

class Level88 : public ::testing::Test {
 protected:
  void SetUp() override {
    g.enterLevel(88);
    ASSERT_EQ(g.world().sceneName(), "rm88");
  }
  RotatingMazeValues& v() { return g.world().values<RotatingMazeValues>(); }
  std::string picture(const char* type) { return g.world().find(type)->pictureName(); }
  std::string door() { return picture("objSafeDoor"); }
  // The cell actor of column c and row r.
  Actor* cell(int c, int r) {
    for (int i = 0; Actor* a = g.world().find("Level88Block", i); ++i)
      if (a->x == 20 * c && a->y == 20 * r) return a;
    return nullptr;
  }
  TestGame g;
};

TEST_F(Level88, TheMazeIsBuiltFromItsDataWithACellActorEach) {
  EXPECT_EQ(g.world().count("Level88Block"), 400);
  EXPECT_EQ(v().canTurn, 1);
  EXPECT_EQ(v().block, maze::startingMaze());
  for (int c = 1; c <= maze::kSize; ++c)
    for (int r = 1; r <= maze::kSize; ++r) {
      Actor* a = cell(c, r);
      ASSERT_NE(a, nullptr);
      EXPECT_EQ(a->pictureName(), mazeCellPicture(v().block.at(c, r)));
    }
}

// A tap is a press frame and a release frame; the fall timer runs out 2 frames after the press.
TEST_F(Level88, TheBallFallsACellEveryFiveFramesAndTapsMeanwhileAreRefused) {
  g.play("tap objTurnAntiClock\n");  // to (19, 19): nothing below, so it rests
  EXPECT_EQ(v().canTurn, 0);
  g.play("frames 1\n");
  EXPECT_EQ(v().canTurn, 1);  // unlocked 2 frames after the tap, the door shown closed
  EXPECT_EQ(door(), "sprSafeDoorClose");
  EXPECT_EQ(maze::ball(v().block), (Pos{19, 19}));
  g.play("tap objTurnAntiClock\nframes 1\n");      // to (19, 2): a fall of 17 cells
  EXPECT_EQ(maze::ball(v().block), (Pos{19, 3}));  // the first cell 2 frames after the tap
  EXPECT_EQ(picture("objTurnClock"), "sprL88TurnClockLocked");
  EXPECT_EQ(picture("objTurnAntiClock"), "sprL88TurnAntiClockLocked");
  g.play("frames 3\ntap objTurnClock\n");  // a tap during the fall is refused: the button shakes
  EXPECT_NE(g.world().find("objTurnClock")->angle, 0);
  EXPECT_EQ(maze::ball(v().block), (Pos{19, 4}));  // 5 frames on, one cell more, and no turn
  g.play("tap objTurnAntiClock\nframes 77\n");
  EXPECT_EQ(maze::ball(v().block), (Pos{19, 19}));
  EXPECT_EQ(v().canTurn, 0);  // the step that finds it resting comes 5 frames after the last move
  g.play("frames 1\n");
  EXPECT_EQ(v().canTurn, 1);
  EXPECT_EQ(picture("objTurnClock"), "sprL88TurnClock");
  EXPECT_EQ(g.world().find("objTurnClock")->angle, 0);
  EXPECT_EQ(cell(19, 19)->pictureName(), "sprBlock20x20ball");
  EXPECT_EQ(cell(19, 2)->pictureName(), "sprBlock20x20");
}

TEST_F(Level88, TheLastTurnOpensTheDoorAndLocksTheMazeForGood) {
  // Stand one turn before the way out, then turn the last one with a real tap.
  Grid g21 = maze::startingMaze();
  for (std::size_t i = 0; i + 1 < kWayOut.size(); ++i) {
    g21 = maze::turned(g21, kWayOut[i]);
    maze::settle(g21);
  }
  v().block = g21;
  g.play("tap objTurnClock\nframes 20\n");
  EXPECT_EQ(door(), "sprSafeDoorOpen");
  EXPECT_EQ(g.saveValue("Level88"), "1");
  EXPECT_EQ(v().canTurn, 0);
  EXPECT_EQ(cell(10, 20)->pictureName(), "sprBlock20x20ball");
  Grid solved = v().block;
  g.play("tap objTurnClock\nframes 10\ntap objTurnAntiClock\nframes 100\n");
  EXPECT_EQ(v().block, solved);
  EXPECT_EQ(door(), "sprSafeDoorOpen");
  EXPECT_EQ(picture("objTurnClock"), "sprL88TurnClockLocked");
  // Reset builds the starting maze again, with the buttons working.
  g.play("tap objReset\n");
  EXPECT_EQ(v().block, maze::startingMaze());
  EXPECT_EQ(v().canTurn, 1);
  EXPECT_EQ(door(), "sprSafeDoorClose");
}

}  // namespace
}  // namespace korvane
