// Between levels: a compliment for the level just solved, and the way on. After the last level,
// the ending.
#include "flow/praise.h"

#include "core/game_values.h"
#include "core/level_frame.h"
#include "core/save_keys.h"
#include "engine/world.h"
#include "flow/game_content.h"

namespace korvane {

namespace {

class Message : public Actor {
 public:
  void onCreate() override {
    World& w = world();
    const GameContent& c = w.values<GameContent>();
    slot_ = w.ads().addBanner(c.adUnitId, 2, 50, w.ads().interfaceHeight() / 2);
    GameValues& g = w.values<GameValues>();
    {
      StoreGroup s(w.store());
      g.level = levelFromRecord(s->readNumber(save::kCurrentLevel, save::kDefaultCurrentLevel));
    }
    text_ = praiseHeader(g.level - 1) + "#" + scrWellDone(w);
    w.setFont("fontA18");
    w.setAlign(HAlign::Left, VAlign::Top);
    w.setColour(kBlack);
    playSound(w, sound::kPraise);
  }
  // Escape (and a phone's back key) goes back to the start screen.
  void onKey(const KeyEvent& k) override {
    if (k.code == key::kEscape) world().gotoScene(scene::kStartScreen);
  }
  void onDraw() override {
    World& w = world();
    w.setFont("fontA18");
    w.setAlign(HAlign::Left, VAlign::Top);
    w.setColour(kBlack);
    w.drawText(x, y, text_);
  }
  void onSceneEnd() override { world().ads().removeBanner(slot_); }

 private:
  int slot_ = -1;
  std::string text_;
};

// The last safe is open: congratulations, and back to the start screen.
class EndingDirector : public Actor {
 public:
  void onKey(const KeyEvent& k) override {
    if (k.code == key::kEscape) world().gotoScene(scene::kStartScreen);
  }
  void onDraw() override {
    World& w = world();
    w.setFont("fontA26B");
    w.setAlign(HAlign::Centre, VAlign::Middle);
    w.setColour(Colour::fromHex(0x2B2D42));
    w.drawText(x, y, "Every safe is open!", 1.4, 1.4);
    w.setFont("fontA18");
    w.drawText(x, y + 52,
               "You have cracked all " + std::to_string(kLastLevel) + " safes of Korvane.#More levels are coming soon.");
  }
};

}  // namespace

std::string praiseHeader(int solved) {
  std::string n = std::to_string(solved);
  if (solved >= 0 && solved < 10) n = "0" + n;
  return "Well done on solving level " + n;
}

std::string scrWellDone(World& w) {
  w.reseed();
  int r = 1 + w.random(150);
  const GameContent& c = w.values<GameContent>();
  return c.praise ? c.praise->pick(r) : std::string();
}

void registerPraise(ActorTypes& types) {
  types.add<Message>("objMessage");
  types.add<EndingDirector>("objEndingDirector");
}

}  // namespace korvane
