#include "levels/boards/rotating_maze.h"

#include <cmath>

#include "core/label.h"
#include "core/level_book.h"
#include "core/level_frame.h"
#include "engine/world.h"

namespace korvane {

const char* mazeCellPicture(int content) {
  switch (content) {
    case maze::kWall: return "sprBlock20x20Black";
    case maze::kBall: return "sprBlock20x20ball";
    case maze::kExit: return "sprBlock20x20green";
    default: return "sprBlock20x20";
  }
}

namespace {

constexpr int kCellPixels = 20;

// A cell of the maze: it shows the picture of its content in the maze's values.
class MazeCell : public Actor {
 public:
  int column = 0, row = 0;  // 1 to 20, given by the controller when it makes the cell
  void onDraw() override {
    setPicture(mazeCellPicture(world().values<RotatingMazeValues>().block.at(column, row)));
    drawSelf();
  }
};

// Builds the maze's cells each time the scene starts and runs the fall with its timer 0.
class MazeCtrl : public Actor {
 public:
  void onCreate() override {
    World& w = world();
    for (int c = 1; c <= maze::kSize; ++c)
      for (int r = 1; r <= maze::kSize; ++r)
        if (auto* cell = w.createAs<MazeCell>("Level88Block", kCellPixels * c, kCellPixels * r)) {
          cell->column = c;
          cell->row = r;
        }
  }

  void onTimer(int k) override {
    if (k != 0) return;
    World& w = world();
    RotatingMazeValues& v = w.values<RotatingMazeValues>();
    maze::FallStep step = maze::fallStep(v.block);
    if (step.result == maze::Fall::Moved) {
      setTimer(0, maze::kFallFrames);
    } else {
      v.canTurn = 1;
      if (step.result == maze::Fall::Won) v.canTurn = 0;  // solved: the maze stays locked
    }
    showSolved(w, step.result == maze::Fall::Won);
  }
};

// A turn button. While the maze is locked (the ball falling, or the way out found) it shows its
// locked picture, and a tap only makes it shake, so that the tap is seen to be refused.
template <maze::Turn kTurn>
class TurnButton : public Actor {
 public:
  void onTap() override {
    World& w = world();
    RotatingMazeValues& v = w.values<RotatingMazeValues>();
    if (v.canTurn != 1) {
      setTimer(1, kShakeFrames);
      return;
    }
    v.canTurn = 0;
    v.block = maze::turned(v.block, kTurn);
    if (Actor* ctrl = w.find("Level88Ctrl")) ctrl->setTimer(0, maze::kFirstFallFrames);
    setTimer(2, kPressFrames);
  }

  void onDraw() override {
    World& w = world();
    const bool locked = w.values<RotatingMazeValues>().canTurn != 1;
    setPicture(locked ? lockedPicture() : readyPicture());
    int shake = timer(1);
    angle = shake > 0 ? 7 * std::sin(shake * 1.6) : 0;
    xscale = yscale = timer(2) > 0 ? 0.92 : 1;
    drawSelf();
  }

 private:
  static constexpr int kShakeFrames = 12;
  static constexpr int kPressFrames = 4;
  static const char* readyPicture() {
    return kTurn == maze::Turn::Clockwise ? "sprL88TurnClock" : "sprL88TurnAntiClock";
  }
  static const char* lockedPicture() {
    return kTurn == maze::Turn::Clockwise ? "sprL88TurnClockLocked" : "sprL88TurnAntiClockLocked";
  }
};

// The pillar's heading says what the buttons do now: turn the maze, wait while the ball rolls (the
// buttons are locked), or nothing more: the way out is found. Each state has its own placed text,
// with objLabel's set-up values and `when` (ready, rolling or solved).
class MazeLabel : public Label {
 public:
  void onDraw() override {
    World& w = world();
    const char* now = doorOpen(w) ? "solved" : w.values<RotatingMazeValues>().canTurn == 1 ? "ready" : "rolling";
    if (setupText("when") == now) Label::onDraw();
  }
};

}  // namespace

void registerRotatingMaze(ActorTypes& types, LevelBook& levels) {
  types.add<MazeCtrl>("Level88Ctrl");
  types.add<MazeCell>("Level88Block", "sprBlock20x20");
  types.add<TurnButton<maze::Turn::Clockwise>>("objTurnClock", "sprL88TurnClock");
  types.add<TurnButton<maze::Turn::Anticlockwise>>("objTurnAntiClock", "sprL88TurnAntiClock");
  SetupDecls labelWhen = labelSetups();
  labelWhen.push_back({"when", SetupKind::Text});
  types.add<MazeLabel>("objL88Label", "", labelWhen);
  // Every start: the starting maze, the buttons working.
  levels.onStart(88, [](World& w) {
    RotatingMazeValues& v = w.values<RotatingMazeValues>();
    v.block = maze::startingMaze();
    v.canTurn = 1;
  });
}

}  // namespace korvane
