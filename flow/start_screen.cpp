// The start screen: the way into play, and the banner at its bottom.
#include "flow/start_screen.h"

#include <cmath>

#include "core/game_values.h"
#include "core/level_book.h"
#include "core/save_note.h"
#include "core/save_keys.h"
#include "engine/world.h"
#include "flow/caption_button.h"
#include "flow/game_content.h"

namespace korvane {

namespace {

struct StartScreenValues {
  bool adsReady = false;  // the ad service is set up once per run
};

class StartScreenDirector : public Actor {
 public:
  void onCreate() override {
    World& w = world();
    const GameContent& c = w.values<GameContent>();
    StartScreenValues& v = w.values<StartScreenValues>();
    if (!v.adsReady) {
      w.ads().init(c.adUnitId);
      v.adsReady = true;
    }
    w.values<GameValues>().level = 1;
    slot_ = w.ads().addBanner(c.adUnitId, 1, 50, 0);
    w.ads().moveBanner(slot_, 50, w.ads().interfaceHeight() - w.ads().bannerHeight(slot_) - 50);
  }
  void onStep() override {
    AdService& ads = world().ads();
    ads.moveBanner(slot_, 50, ads.displayHeight() - ads.bannerHeight(slot_) - 50);
  }
  void onSceneEnd() override { world().ads().removeBanner(slot_); }
  void onDraw() override {
    World& w = world();
    w.setFont("fontA26B");
    w.setAlign(HAlign::Centre, VAlign::Middle);
    w.setColour(Colour::fromHex(0xC9A227));
    w.drawText(x + 3, y + 4, "KORVANE", 2.2, 2.2);
    w.setColour(Colour::fromHex(0x264653));
    w.drawText(x, y, "KORVANE", 2.2, 2.2);
    drawSaveNote(w);
  }

 private:
  int slot_ = -1;
};

class StartNewGame : public CaptionButton {
 public:
  StartNewGame() : CaptionButton("New game") {}
  void onTap() override {
    World& w = world();
    {
      StoreGroup s(w.store());
      s->writeNumber(save::kCurrentLevel, 1);
      s->writeNumber(save::kNewGame, 1);
      s->writeText(save::kCurrentCode, save::kNineBlanks);
      clearKeptKeys(levelBook(w), w.store(), kClearOnNewGame);
    }
    w.values<GameValues>().level = 1;
    w.gotoScene(levelSceneName(1));
  }
};

class Continue : public CaptionButton {
 public:
  Continue() : CaptionButton("Continue") {}
  void onTap() override { continueGame(world()); }
};

class LevelSelectButton : public CaptionButton {
 public:
  LevelSelectButton() : CaptionButton("Level select") {}
  void onTap() override { world().gotoScene("rmLevelSelect"); }
};

class Hints : public CaptionButton {
 public:
  Hints() : CaptionButton("Hints") {}
  void onTap() override { world().browser().openUrl(world().values<GameContent>().hintsUrl); }
};

class Exit : public CaptionButton {
 public:
  Exit() : CaptionButton("Exit") {}
  void onTap() override { world().endGame(); }
};

class Return : public Actor {
 public:
  void onCreate() override { depth = -100; }
  void onTap() override { world().gotoScene("rm000_Start_Screen"); }
};

}  // namespace

void continueGame(World& w) {
  double n;
  {
    StoreGroup s(w.store());
    n = s->readNumber(save::kCurrentLevel, save::kDefaultCurrentLevel);
  }
  GameValues& g = w.values<GameValues>();
  if (n > kLastLevel) {
    g.level = kLastLevel + 1;
    w.gotoScene("rmEnding");
    return;
  }
  g.level = levelFromRecord(n);
  w.gotoScene(levelSceneName(g.level));
}

void registerStartScreen(ActorTypes& types) {
  types.add<StartScreenDirector>("objStartScreenDirector");
  types.add<StartNewGame>("objStartNewGame", "sprNewGame");
  types.add<Continue>("objContinue", "sprContinue");
  types.add<LevelSelectButton>("objLevelSelect", "sprLevelSelectButton");
  types.add<Hints>("objHints", "sprHints");
  types.add<Exit>("objExit", "sprExit");
  types.add<Return>("obJReturn", "sprReturn");
}

}  // namespace korvane
