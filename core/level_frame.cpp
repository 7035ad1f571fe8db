#include "core/level_frame.h"

#include "core/game_values.h"
#include "core/level_book.h"
#include "core/save_keys.h"
#include "core/save_note.h"
#include "engine/world.h"

namespace korvane {

namespace {

constexpr const char* kDoorClosed = "sprSafeDoorClose";
constexpr const char* kDoorOpen = "sprSafeDoorOpen";

Actor* door(const World& w) { return w.find("objSafeDoor"); }
bool safeVisible(const World& w) {
  Actor* s = w.find("objSafe");
  return s && s->visible;
}

double pictureHeight(World& w, const char* name) {
  const PictureInfo* p = w.picture(name);
  return p ? p->height : 0;
}
double pictureWidth(World& w, const char* name) {
  const PictureInfo* p = w.picture(name);
  return p ? p->width : 0;
}

class LevelDirector : public Actor {
 public:
  void onSceneStart() override {
    World& w = world();
    GameValues& g = w.values<GameValues>();
    // 1. The text style every level starts with.
    w.setFont("fontA18");
    w.setColour(kBlack);
    w.setAlign(HAlign::Left, VAlign::Middle);
    // 2. Which level, and how the scene starts.
    double newGame;
    {
      StoreGroup s(w.store());
      // The level is the one whose scene is live, whatever a damaged record says.
      int live = levelOfScene(w.sceneName());
      g.level = live ? live : levelFromRecord(s->readNumber(save::kCurrentLevel, save::kDefaultCurrentLevel));
      newGame = s->readNumber(save::kNewGame, save::kDefaultNewGame);
    }
    // 3. The frame's actors, in this order.
    double W = w.sceneWidth(), H = w.sceneHeight();
    double homeX = W - pictureWidth(w, "sprHome") / 2 - 10;
    double homeY = H - pictureHeight(w, "sprSafe") - 75 + pictureHeight(w, "sprHome") / 2 - 30;
    double safeX = W - 70, safeY = H - 190;
    w.create("objHome", homeX, homeY);
    w.create("objSafe", safeX, safeY);
    Actor* d = w.create("objSafeDoor", safeX, safeY);
    w.create("obJReset", homeX - 20, safeY - pictureHeight(w, "sprReset") + 10);
    // 4. The door-open handshake.
    bool opened = false;
    const LevelBook& book = levelBook(w);
    {
      StoreGroup s(w.store());
      if (newGame == 0) {
        std::string key = save::levelKey(g.level);
        if (s->readNumber(key, 0) == 1) {
          if (d) d->setPicture(kDoorOpen);
          opened = true;
        }
        s->writeNumber(key, 0);
        s->writeNumber(save::kNewGame, 1);
      } else {
        clearKeptKeys(book, w.store(), kClearOnFreshStart);
        s->writeNumber(save::kNewGame, 0);
      }
    }
    // 5. What the level does when it starts with its door just opened (level 10's clock).
    if (opened) book.openedAtStart(w, g.level);
    // 6. The level's starting values, at every start.
    book.start(w, g.level);
  }
};

class Home : public Actor {
 public:
  void onCreate() override {
    depth = kFrameDepth;
    visitStart_ = world().frameNumber();
  }
  void onTap() override { world().gotoScene("rm000_Start_Screen"); }
  void onDraw() override {
    drawSelf();
    World& w = world();
    // The frame is drawn in front of the level's picture: the note about saving goes with it.
    drawSaveNote(w, visitStart_);
    w.setFont("fontA12");
    w.setColour(kBlack);
    // The number sits on the button's plate however the level's own texts were aligned.
    w.setAlign(HAlign::Left, VAlign::Middle);
    w.drawText(x, y, std::to_string(w.values<GameValues>().level));
  }

 private:
  long visitStart_ = 0;
};

class Safe : public Actor {
 public:
  void onCreate() override { depth = kFrameDepth; }
  void onTap() override {
    World& w = world();
    if (!visible || !doorOpen(w)) return;
    GameValues& g = w.values<GameValues>();
    g.level += 1;
    {
      StoreGroup s(w.store());
      s->writeNumber(save::kCurrentLevel, g.level);
      s->writeText(save::kCurrentCode, save::kNineBlanks);
      s->writeNumber(save::levelOpenKey(g.level), 1);
      s->writeNumber(save::kNewGame, 1);
    }
    w.gotoScene("rmInterLevel");
  }
};

class SafeDoor : public Actor {
 public:
  void onCreate() override { depth = kFrameDepth - 1; }
  void onTap() override {
    World& w = world();
    if (pictureName() == kDoorClosed && safeVisible(w)) w.gotoScene("rmKeyPad");
  }
};

class Reset : public Actor {
 public:
  void onCreate() override { depth = kFrameDepth; }
  void onTap() override {
    World& w = world();
    int level = w.values<GameValues>().level;
    {
      StoreGroup s(w.store());
      s->writeNumber(save::kNewGame, 1);
      clearKeptKeys(levelBook(w), w.store(), kClearOnReset, level);
    }
    w.restartScene();
  }
};

}  // namespace

void markLevelSolved(World& w) {
  if (Actor* d = door(w)) d->setPicture(kDoorOpen);
  StoreGroup s(w.store());
  s->writeNumber(save::levelKey(w.values<GameValues>().level), 1);
  s->writeText(save::kCurrentCode, save::kEightBlanks);
  s->writeNumber(save::kNewGame, 0);
}

void showDoorClosed(World& w) {
  if (Actor* d = door(w)) d->setPicture(kDoorClosed);
}

bool doorOpen(const World& w) {
  Actor* d = door(w);
  return d && d->pictureName() == kDoorOpen;
}

void registerLevelFrame(ActorTypes& types) {
  types.add<LevelDirector>("objLevelDirector", "", {}, -100);
  types.add<Home>("objHome", "sprHome");
  types.add<Safe>("objSafe", "sprSafe");
  types.add<SafeDoor>("objSafeDoor", kDoorClosed);
  types.add<Reset>("obJReset", "sprReset");
}

}  // namespace korvane
