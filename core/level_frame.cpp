#include "core/level_frame.h"

#include <utility>

#include "core/game_values.h"
#include "core/level_book.h"
#include "core/save_keys.h"
#include "core/save_note.h"
#include "engine/world.h"
#include "flow/hint_card.h"

namespace korvane {

namespace {

constexpr const char* kDoorClosed = "sprSafeDoorClose";
constexpr const char* kDoorOpen = "sprSafeDoorOpen";
// The door's swing when it opens: drawing only, over this many frames.
constexpr int kSwingFrames = 8;
// How far below the safe's reference point the hint button's centre stands.
constexpr double kHintButtonDrop = 126;

// The player's mute, read from the settings file once per run.
struct SoundValues {
  bool read = false;
  bool muted = false;
};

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

// The return start's half of the door-open handshake: the door shows open when the keypad
// opened this level's safe; Level<level> is cleared and the next start is a fresh one again.
// Tells whether the door was opened.
bool returnHandshake(World& w, int level) {
  StoreGroup s(w.store());
  std::string key = save::levelKey(level);
  bool opened = s->readNumber(key, 0) == 1;
  if (opened)
    if (Actor* d = door(w)) d->setPicture(kDoorOpen);
  s->writeNumber(key, 0);
  s->writeNumber(save::kNewGame, 1);
  return opened;
}

void doorOpenedOnArrival(World& w, int level) {
  playSound(w, sound::kDoor);
  levelBook(w).openedAtStart(w, level);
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
    w.create("objSafeDoor", safeX, safeY);
    w.create("objReset", homeX - 20, safeY - pictureHeight(w, "sprReset") + 10);
    // The hint button stands left of the safe, under the reset button, clear of the safe's picture.
    w.create("objHintButton", safeX - pictureWidth(w, "sprSafe") / 2 - pictureWidth(w, "sprHint") / 2 - 2,
             safeY + kHintButtonDrop);
    // 4. The door-open handshake.
    bool opened = false;
    const LevelBook& book = levelBook(w);
    if (newGame == 0) {
      opened = returnHandshake(w, g.level);
    } else {
      StoreGroup s(w.store());
      clearKeptKeys(book, w.store(), kClearOnFreshStart);
      s->writeNumber(save::kNewGame, 0);
    }
    // 5. What the level does when it starts with its door just opened (level 10's clock).
    if (opened) doorOpenedOnArrival(w, g.level);
    // 6. The level's starting values, at every start.
    book.start(w, g.level);
  }
  // Back from the keypad to the scene that waited under it: everything the player did stands,
  // and nothing starts again. The door takes the keypad's outcome as a return start would, and
  // the record is left as a return start leaves it. After a visit that followed an earlier
  // return (NewGame already 1) there is nothing to take: the door stays as it stood.
  void onSceneResume() override {
    // Back from the hint card: no keypad was there to open the door, and a puzzle solved before
    // the card keeps its record for a later return start.
    if (std::exchange(hintsVisit_, false)) return;
    World& w = world();
    int level = w.values<GameValues>().level;
    double newGame;
    {
      StoreGroup s(w.store());
      newGame = s->readNumber(save::kNewGame, save::kDefaultNewGame);
    }
    if (newGame == 0 && returnHandshake(w, level)) doorOpenedOnArrival(w, level);
  }
  // Escape (and a phone's back key) leaves the level for the start screen, as the home button does.
  void onKey(const KeyEvent& k) override {
    if (k.code == key::kEscape) world().gotoScene(scene::kStartScreen);
  }
  // The hint button's visit is under way.
  void visitHints() { hintsVisit_ = true; }

 private:
  bool hintsVisit_ = false;
};

class Home : public Actor {
 public:
  void onCreate() override {
    depth = kFrameDepth;
    visitStart_ = world().frameNumber();
  }
  void onTap() override {
    playSound(world(), sound::kButton);
    world().gotoScene(scene::kStartScreen);
  }
  void onDraw() override {
    drawSelf();
    World& w = world();
    // The frame is drawn in front of the level's picture: the note about saving goes with it.
    drawSaveNote(w, visitStart_);
    w.setFont("fontA12");
    w.setColour(kBlack);
    // The number sits large on the button's plate however the level's own texts were aligned.
    w.setAlign(HAlign::Left, VAlign::Middle);
    w.drawText(x, y, std::to_string(w.values<GameValues>().level), kNumberScale, kNumberScale);
  }

 private:
  long visitStart_ = 0;
  static constexpr double kNumberScale = 1.5;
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
    playSound(w, sound::kSafe);
    w.gotoScene(scene::kInterLevel);
  }
};

class SafeDoor : public Actor {
 public:
  void onCreate() override { depth = kFrameDepth - 1; }
  void onTap() override {
    World& w = world();
    if (pictureName() == kDoorClosed && safeVisible(w)) {
      playSound(w, sound::kButton);
      // The level waits under the keypad, everything in it as the player left it.
      w.visitScene(scene::kKeyPad);
    }
  }
  // The door shows the open picture from the frame it opens; the swing is drawing only. In its
  // first half the closed door narrows towards its hinge on the left, in front of the empty
  // safe; in its second half the open door fades in beside it.
  void onDraw() override {
    bool open = pictureName() == kDoorOpen;
    if (!open) {
      swing_ = -1;
      drawSelf();
      return;
    }
    if (swing_ < 0) swing_ = 0;
    if (swing_ >= kSwingFrames) {
      drawSelf();
      return;
    }
    World& w = world();
    constexpr int kHalf = kSwingFrames / 2;
    if (swing_ < kHalf) {
      if (const PictureInfo* closed = w.picture(kDoorClosed)) {
        double s = 1.0 - 0.8 * (swing_ + 1) / kHalf;
        double half = closed->width / 2;
        w.drawPicture(closed, x - half + half * s, y, s, 1, 0, 1);
      }
    } else {
      w.drawPicture(picture(), x, y, xscale, yscale, angle, 0.4 + 0.6 * (swing_ - kHalf + 1) / kHalf);
    }
    ++swing_;
  }
  // Frames of the swing drawn so far (-1: the door is closed).
  int swing() const { return swing_; }

 private:
  int swing_ = -1;
};

// Opens the level's hint card; the level waits under it as it stands, as under the keypad.
class HintButton : public Actor {
 public:
  void onCreate() override { depth = kFrameDepth; }
  void onTap() override {
    World& w = world();
    playSound(w, sound::kButton);
    if (auto* d = w.findAs<LevelDirector>("objLevelDirector")) d->visitHints();
    w.visitScene(kHintCardScene);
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
    playSound(w, sound::kButton);
    w.restartScene();
  }
};

}  // namespace

void markLevelSolved(World& w) {
  if (Actor* d = door(w)) {
    // Heard once, on the frame the door opens; a puzzle that tests every frame calls this again
    // and again while it stays solved.
    if (d->pictureName() != kDoorOpen) playSound(w, sound::kSolved);
    d->setPicture(kDoorOpen);
  }
  StoreGroup s(w.store());
  s->writeNumber(save::levelKey(w.values<GameValues>().level), 1);
  s->writeText(save::kCurrentCode, save::kEightBlanks);
  s->writeNumber(save::kNewGame, 0);
}

void showDoorClosed(World& w) {
  if (Actor* d = door(w)) d->setPicture(kDoorClosed);
}

void showSolved(World& w, bool solved) {
  if (solved)
    markLevelSolved(w);
  else
    showDoorClosed(w);
}

bool doorOpen(const World& w) {
  Actor* d = door(w);
  return d && d->pictureName() == kDoorOpen;
}

bool hasDoor(const World& w) { return door(w) != nullptr; }

bool soundMuted(World& w) {
  SoundValues& v = w.values<SoundValues>();
  if (!v.read) {
    StoreGroup s(w.settings());
    v.muted = s->readNumber(kMutedKey, 0) == 1;
    v.read = true;
  }
  return v.muted;
}

void setSoundMuted(World& w, bool muted) {
  SoundValues& v = w.values<SoundValues>();
  v.muted = muted;
  v.read = true;
  StoreGroup s(w.settings());
  s->writeNumber(kMutedKey, muted ? 1 : 0);
}

void playSound(World& w, const std::string& name) {
  if (!soundMuted(w)) w.sound().play(name);
}

void registerLevelFrame(ActorTypes& types) {
  types.add<LevelDirector>("objLevelDirector", "", {}, -100);
  types.add<Home>("objHome", "sprHome");
  types.add<Safe>("objSafe", "sprSafe");
  types.add<SafeDoor>("objSafeDoor", kDoorClosed);
  types.add<Reset>("objReset", "sprReset");
  types.add<HintButton>("objHintButton", "sprHint");
}

}  // namespace korvane
