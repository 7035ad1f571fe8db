#include "levels/interactions/clock_hands.h"

#include "core/game_values.h"
#include "core/level_book.h"
#include "core/save_keys.h"
#include "engine/world.h"
#include "levels/interactions/clock_hands_rules.h"

namespace korvane {

namespace {

constexpr const char* kHourType = "objShortArm";
constexpr const char* kMinuteType = "objLongArm";

// Where a finger reaches each hand, pointing to 3 o'clock from the pivot at the picture's
// reference point: a band a fingertip wide along the drawn hand, its picture's whole rectangle.
// The hour hand takes the tap where both lie, so the minute hand reaches a fingertip further
// than the hour hand and keeps a fingertip-sized end of its own even with the hands together.
constexpr double kHalfFinger = kSmallestTapTarget / 2.0;
constexpr clock::HandShape kHourShape{70, 20, kHalfFinger, kHalfFinger};
constexpr clock::HandShape kMinuteShape{140, 24, kHalfFinger, kHalfFinger};
static_assert(kMinuteShape.length - kHourShape.length >= kSmallestTapTarget);

// Which press the clock has answered, so that a press on both hands is handled once.
struct ClockValues {
  long answeredFrame = -1;
};

bool pressedOn(const Actor* hand, const clock::HandShape& shape, double px, double py) {
  return hand && clock::onHand(px, py, hand->x, hand->y, hand->angle, shape);
}

void setToNow(World& w) {
  if (Actor* h = w.find(kHourType)) h->angle = clock::hourAngle(w.wallHour());
  if (Actor* m = w.find(kMinuteType)) m->angle = clock::minuteAngle(w.wallMinute());
}

// A press on the clock: the hour hand takes it where it lies, else the minute hand; then the
// clock is tested against the time now.
void answerPress(World& w) {
  ClockValues& v = w.values<ClockValues>();
  if (v.answeredFrame == w.frameNumber()) return;
  v.answeredFrame = w.frameNumber();
  Actor* hour = w.find(kHourType);
  Actor* minute = w.find(kMinuteType);
  double px = w.pointerX(), py = w.pointerY();
  if (pressedOn(hour, kHourShape, px, py))
    hour->angle = clock::turn(hour->angle);
  else if (pressedOn(minute, kMinuteShape, px, py))
    minute->angle = clock::turn(minute->angle);
  else
    return;  // on the picture's empty corner, not on a hand
  if (!hour || !minute || !clock::showsTime(hour->angle, minute->angle, w.wallHour(), w.wallMinute())) return;
  {
    StoreGroup s(w.store());
    s->writeNumber(save::levelKey(w.values<GameValues>().level), 1);
    s->writeNumber(save::kNewGame, 0);
  }
  w.restartScene();
}

class Hand : public Actor {
 public:
  void onCreate() override { angle = 90; }
  void onSceneStart() override { depth = setupNumber("depth", 0); }
  void onTap() override { answerPress(world()); }
};

}  // namespace

void registerClockHands(ActorTypes& types, LevelBook& levels) {
  types.add<Hand>(kHourType, "sprL10HourHand", {{"depth", SetupKind::Number}});
  types.add<Hand>(kMinuteType, "sprL10MinuteHand", {{"depth", SetupKind::Number}});
  levels.onOpenedAtStart(10, setToNow);
}

}  // namespace korvane
