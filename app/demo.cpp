// rmDemo: a counter that counts taps, holds and keys, and a button back to the start screen.
#include "app/demo.h"

#include "engine/world.h"

namespace korvane {

namespace {

// Counts input events in plain members and redraws the totals under its own picture, so a script
// can check them with expect text.
class DemoCounter : public Actor {
 public:
  void onTap() override { ++taps_; }
  void onRelease() override { ++releases_; }
  void onHold() override { ++holds_; }
  // A key with no typed text, such as a scripted Enter, is kept as its code: code 13 would append
  // <13>, while a typed a appends just a.
  void onKey(const KeyEvent& k) override { keys_ += k.typed.empty() ? "<" + std::to_string(k.code) + ">" : k.typed; }
  // Setting the timer again here keeps the count going after onSceneStart starts it.
  void onTimer(int) override { setTimer(0, 30), ++seconds_; }
  void onSceneStart() override { setTimer(0, 30); }
  void onDraw() override {
    drawSelf();
    World& w = world();
    w.setFont("fontA18");
    w.setColour(kBlack);
    w.setAlign(HAlign::Centre, VAlign::Middle);
    w.drawText(x, y + 70, "taps " + std::to_string(taps_) + "  releases " + std::to_string(releases_) + "  holds " +
                              std::to_string(holds_) + "#keys " + keys_ + "#seconds " + std::to_string(seconds_));
  }

 private:
  int taps_ = 0, releases_ = 0, holds_ = 0, seconds_ = 0;
  std::string keys_;
};

}  // namespace

void registerDemoTypes(ActorTypes& types) { types.add<DemoCounter>("objDemoCounter", "sprDemoButton"); }

}  // namespace korvane
