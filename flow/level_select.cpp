// Level select: any unlocked level can be played again.
#include "flow/level_select.h"

#include <cmath>

#include "core/game_values.h"
#include "core/save_keys.h"
#include "engine/world.h"

namespace korvane {

namespace {

class LevelButton : public Actor {
 public:
  void onSceneStart() override {
    World& w = world();
    w.ads().hideAd(0);
    int lev = level();
    double open;
    {
      StoreGroup s(w.store());
      open = s->readNumber(save::levelOpenKey(lev), 0);
    }
    if (lev > kLastLevel && !w.hasScene(levelSceneName(lev)))
      setPicture("sprLevelSoon");  // a button for a level still to come
    else
      setPicture(open == 1 || lev == 1 ? "sprLevelSelect" : "sprLevelLocked");
  }
  void onDraw() override {
    drawSelf();
    World& w = world();
    w.setFont("fontA12");
    w.setColour(pictureName() == "sprLevelSelect" ? kBlack : Colour::fromHex(0x5C677D));
    w.setAlign(HAlign::Centre, VAlign::Middle);
    w.drawText(x, y, std::to_string(level()), 1.7, 1.7);
  }
  void onTap() override {
    if (pictureName() != "sprLevelSelect") return;
    World& w = world();
    int lev = level();
    {
      StoreGroup s(w.store());
      s->writeNumber(save::kCurrentLevel, lev);
      s->writeText(save::kCurrentCode, save::kEightBlanks);
      s->writeNumber(save::kNewGame, 1);
    }
    w.gotoScene(levelSceneName(lev));
  }

 private:
  int level() const { return static_cast<int>(std::floor(setupNumber("lev", 1))); }  // 1 to 100, checked at load
};

}  // namespace

void registerLevelSelect(ActorTypes& types) { types.add<LevelButton>("objLevelButton", "sprLevelLocked", {{"lev", SetupKind::Number, 1, 100}}); }

}  // namespace korvane
