#include "levels/interactions/bouncing_balls.h"

#include "engine/world.h"
#include "levels/interactions/bouncing_balls_rules.h"

namespace korvane {

namespace {

template <const balls::Ball& B>
class BouncingBall : public Actor {
 public:
  void onCreate() override {
    speed = balls::kSpeed;
    direction = balls::startDirection(B, y);
  }
  void onSceneStart() override { depth = setupNumber("depth", 0); }
  // Before the frame's movement: past either limit the ball turns round.
  void onStep() override {
    if (auto d = balls::turn(B, y)) direction = *d;
  }
};

}  // namespace

void registerBouncingBalls(ActorTypes& types, LevelBook&) {
  const SetupDecls setups{{"depth", SetupKind::Number}};
  types.add<BouncingBall<balls::kRed>>("objBallRed", "sprL42BallRed", setups);
  types.add<BouncingBall<balls::kGreen>>("objBallGreen", "sprL42BallGreen", setups);
  types.add<BouncingBall<balls::kYellow>>("objBallYellow", "sprL42BallYellow", setups);
  types.add<BouncingBall<balls::kBlue>>("objBallBlue", "sprL42BallBlue", setups);
}

}  // namespace korvane
