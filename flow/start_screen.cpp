// The start screen: the way into play, and the banner at its bottom.
#include "flow/start_screen.h"

#include <algorithm>
#include <cmath>

#include "core/game_values.h"
#include "core/level_book.h"
#include "core/level_frame.h"
#include "core/save_note.h"
#include "core/save_keys.h"
#include "engine/world.h"
#include "flow/caption_button.h"
#include "flow/game_content.h"
#include "flow/level_select.h"

namespace korvane {

namespace {

struct StartScreenValues {
  bool adsReady = false;  // the ad service is set up once per run
  std::string hintsNote;  // where the hints page is, when no browser could open it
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
    v.hintsNote.clear();
    solved_ = levelsSolved(w);
    solvedOwnWay_ = levelsSolvedWithoutTheWay(w);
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
    // Progress at a glance, under the title.
    w.setFont("fontA18");
    w.setColour(Colour::fromHex(0x2B2D42));
    w.drawText(x, y + 52, std::to_string(solved_) + " of " + std::to_string(kLastLevel), 1.2, 1.2);
    w.setFont("fontA12");
    w.drawText(x, y + 73, progressLine(solved_, solvedOwnWay_));
    const std::string& note = w.values<StartScreenValues>().hintsNote;
    if (!note.empty()) {
      w.setFont("fontA12");
      w.setColour(Colour::fromHex(0x264653));
      w.drawRect(30, 551, 740, 44, Colour::fromHex(0xF4EBD9), Colour::fromHex(0x2B2D42));
      w.drawText(400, 573, note);
    }
    drawSaveNote(w);
  }

 private:
  int slot_ = -1;
  int solved_ = 0;
  int solvedOwnWay_ = 0;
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
      // How far the hint cards went starts again too; keys never written stay away.
      for (int lev = 1; lev <= kLastLevel; ++lev)
        if (s->readNumber(save::hintsKey(lev), 0) != 0) s->writeNumber(save::hintsKey(lev), 0);
    }
    w.values<GameValues>().level = 1;
    playSound(w, sound::kButton);
    w.gotoScene(levelSceneName(1));
  }
};

class Continue : public CaptionButton {
 public:
  Continue() : CaptionButton("Continue") {}
  void onTap() override {
    playSound(world(), sound::kButton);
    continueGame(world());
  }
};

class LevelSelectButton : public CaptionButton {
 public:
  LevelSelectButton() : CaptionButton("Level select") {}
  void onTap() override {
    playSound(world(), sound::kButton);
    world().gotoScene(scene::kLevelSelect);
  }
};

class Hints : public CaptionButton {
 public:
  Hints() : CaptionButton("Hints") {}
  // Opens the page at the hints of the level kept in the save record.
  void onTap() override {
    World& w = world();
    std::string url = hintsUrlFor(w);
    playSound(w, sound::kButton);
    if (!w.browser().openUrl(url)) {
      // The page's place, without the level's anchor ('#' would break the drawn line).
      std::string where = url.substr(0, url.find('#'));
      if (where.rfind("file://", 0) == 0) where = where.substr(7);
      w.values<StartScreenValues>().hintsNote = "No web browser could be opened.#The hints page is at " + where;
    }
  }
};

class Exit : public CaptionButton {
 public:
  Exit() : CaptionButton("Exit") {}
  void onTap() override { world().endGame(); }
};

// The sound on or off, for good: kept in the settings file beside the save record.
class Mute : public Actor {
 public:
  void onCreate() override { depth = -100; }
  void onSceneStart() override { show(); }
  void onTap() override {
    World& w = world();
    setSoundMuted(w, !soundMuted(w));
    playSound(w, sound::kUnmute);  // heard only when switched back on
    show();
  }

 private:
  void show() { setPicture(soundMuted(world()) ? "sprSoundOff" : "sprSoundOn"); }
};

class Return : public Actor {
 public:
  void onCreate() override { depth = -100; }
  void onTap() override {
    playSound(world(), sound::kButton);
    world().gotoScene(scene::kStartScreen);
  }
};

}  // namespace

std::string progressLine(int solved, int withoutTheWay) {
  if (solved == 0) return "levels solved";
  return "levels solved, " + std::to_string(withoutTheWay) + " without the way";
}

std::string hintsUrlFor(World& w) {
  double n;
  {
    StoreGroup s(w.store());
    n = s->readNumber(save::kCurrentLevel, save::kDefaultCurrentLevel);
  }
  const GameContent& c = w.values<GameContent>();
  std::string url = c.hintsUrl;
  if (url.find('#') != std::string::npos) return url;  // the address names its own place
  int level = std::min(levelFromRecord(n), kLastLevel);
  // The page has a section of its own only for levels whose hints are written; the others
  // share a "coming soon" box, and the page opens at its top.
  const AnswerEntry* e = c.answers ? c.answers->find(level) : nullptr;
  if (!e || !e->finished() || e->hints.size() != 2) return url;
  return url + "#level" + std::to_string(level);
}

void continueGame(World& w) {
  double n;
  {
    StoreGroup s(w.store());
    n = s->readNumber(save::kCurrentLevel, save::kDefaultCurrentLevel);
  }
  GameValues& g = w.values<GameValues>();
  if (n > kLastLevel) {
    g.level = kLastLevel + 1;
    w.gotoScene(scene::kEnding);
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
  types.add<Return>("objReturn", "sprReturn");
  types.add<Mute>("objMute", "sprSoundOn");
}

}  // namespace korvane
