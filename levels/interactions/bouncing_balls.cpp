#include "levels/interactions/bouncing_balls.h"

#include "engine/world.h"
#include "levels/interactions/bouncing_balls_rules.h"

namespace korvane {

namespace {

// Frames a ball's turning mark stays where it turned back; a ball comes back to it well within
// that count, so the mark blinks at one place while the ball swings.
constexpr int kMarkFrames = 30;

template <const balls::Ball& B, unsigned Hex>
class BouncingBall : public Actor {
 public:
  void onCreate() override {
    speed = balls::kSpeed;
    direction = balls::startDirection(B, y);
  }
  void onSceneStart() override { depth = setupNumber("depth", 0); }
  // Before the frame's movement: past either limit the ball turns round. Where it turns back up,
  // it leaves a mark in its colour pointing at the number beside the tube.
  void onStep() override {
    if (markFrames_ > 0) --markFrames_;
    auto d = balls::turn(B, y);
    if (!d) return;
    direction = *d;
    if (*d == balls::kUp) {
      markY_ = y;
      markFrames_ = kMarkFrames;
    }
  }
  void onDraw() override {
    if (markFrames_ > 0) {
      const Colour c = Colour::fromHex(Hex);
      world().drawLine(x - 26, markY_, x + 28, markY_, 5, c);
      world().drawLine(x + 26, markY_ - 8, x + 36, markY_, 4, c);
      world().drawLine(x + 26, markY_ + 8, x + 36, markY_, 4, c);
    }
    drawSelf();
  }

 private:
  int markFrames_ = 0;
  double markY_ = 0;
};

}  // namespace

void registerBouncingBalls(ActorTypes& types, LevelBook&) {
  const SetupDecls setups{{"depth", SetupKind::Number}};
  types.add<BouncingBall<balls::kRed, 0xD64545>>("objBallRed", "sprL42BallRed", setups);
  types.add<BouncingBall<balls::kGreen, 0x2E9E5B>>("objBallGreen", "sprL42BallGreen", setups);
  types.add<BouncingBall<balls::kYellow, 0xF2C230>>("objBallYellow", "sprL42BallYellow", setups);
  types.add<BouncingBall<balls::kBlue, 0x3A6EA5>>("objBallBlue", "sprL42BallBlue", setups);
}

}  // namespace korvane
