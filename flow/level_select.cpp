// Level select: any unlocked level can be played again.
#include "flow/level_select.h"

#include <algorithm>
#include <cmath>

#include "core/game_values.h"
#include "core/level_frame.h"
#include "core/save_keys.h"
#include "engine/world.h"
#include "flow/keypad.h"

namespace korvane {

namespace {

// The grid of a page: six columns of five rows, tiles of 66 pixels with gaps of 18 and 16.
constexpr int kColumns = 6;
constexpr double kFirstX = 190, kFirstY = 152, kPitchX = 84, kPitchY = 82;
// Buttons of the other pages wait here, off the scene, where no tap can reach them.
constexpr double kOffScene = -1000;

// How long the note of a locked tile stays: two seconds.
constexpr int kNoteFrames = 60;

struct LevelSelectValues {
  int page = 0;
  // The note over a tapped locked tile, while noteFrames runs.
  std::string note;
  double noteX = 0, noteY = 0;
  int noteFrames = 0;
};

bool solvedInRecord(Store& s, int lev) {
  return (lev == 1 || s.readNumber(save::levelOpenKey(lev), 0) == 1) && s.readNumber(save::levelOpenKey(lev + 1), 0) == 1;
}

class LevelButton : public Actor {
 public:
  void onSceneStart() override {
    World& w = world();
    w.ads().hideAd(0);
    int lev = level();
    double open, next, hints;
    {
      StoreGroup s(w.store());
      open = s->readNumber(save::levelOpenKey(lev), 0);
      next = s->readNumber(save::levelOpenKey(lev + 1), 0);
      hints = s->readNumber(save::hintsKey(lev), 0);
    }
    if (lev > kLastLevel && !w.hasScene(levelSceneName(lev)))
      setPicture("sprLevelSoon");  // a button for a level still to come
    else
      setPicture(open == 1 || lev == 1 ? "sprLevelSelect" : "sprLevelLocked");
    solved_ = pictureName() == "sprLevelSelect" && next == 1;
    wayShown_ = solved_ && hints == save::kHintsWayShown;
  }
  void onDraw() override {
    // A tapped locked tile shakes its head: drawing only, the button stays on its place.
    double dx = shakeOffset(shake_);
    if (shake_ > 0) --shake_;
    World& w = world();
    if (const PictureInfo* p = picture()) w.drawPicture(p, x + dx, y, xscale, yscale, angle, alpha);
    w.setFont("fontA12");
    w.setColour(pictureName() == "sprLevelSelect" ? kBlack : Colour::fromHex(0x5C677D));
    w.setAlign(HAlign::Centre, VAlign::Middle);
    w.drawText(x + dx, y, std::to_string(level()), 1.7, 1.7);
    if (solved_) w.drawPicture("sprLevelTick", x + 26, y - 26);
    // Solved after the hint card showed the way: a small bulb beside the tick.
    if (wayShown_) w.drawPicture("sprLevelWayShown", x - 4, y - 26);
  }
  void onTap() override {
    World& w = world();
    if (pictureName() != "sprLevelSelect") {
      // Locked, or still to come: a shake, a soft knock, and what opens it.
      shake_ = kShakeFrames;
      playSound(w, sound::kLocked);
      LevelSelectValues& v = w.values<LevelSelectValues>();
      v.note = pictureName() == "sprLevelLocked" ? lockedNote(level()) : "Level " + std::to_string(level()) + " is coming soon";
      v.noteX = std::clamp(x, 250.0, 550.0);
      v.noteY = y - 56;
      v.noteFrames = kNoteFrames;
      return;
    }
    // Pressed: the level starts when the press is let go over this tile; the frames between
    // make its pictures ready.
    pressed_ = true;
  }
  void onRelease() override {
    if (!pressed_) return;  // the press began elsewhere
    pressed_ = false;
    World& w = world();
    int lev = level();
    {
      StoreGroup s(w.store());
      s->writeNumber(save::kCurrentLevel, lev);
      s->writeText(save::kCurrentCode, save::kEightBlanks);
      s->writeNumber(save::kNewGame, 1);
    }
    playSound(w, sound::kButton);
    w.gotoScene(levelSceneName(lev));
  }
  void onStep() override {
    if (!world().buttonDown()) pressed_ = false;  // let go off the tile
  }
  int level() const { return static_cast<int>(std::floor(setupNumber("lev", 1))); }  // 1 to kLevelButtons, checked at load
  bool solved() const { return solved_; }
  bool wayShown() const { return wayShown_; }

 private:
  bool solved_ = false;
  bool wayShown_ = false;
  bool pressed_ = false;
  int shake_ = 0;
};

// Shows one page: its buttons on the grid, every other button off the scene.
void showPage(World& w, int page) {
  LevelSelectValues& v = w.values<LevelSelectValues>();
  v.page = page;
  v.noteFrames = 0;
  for (int k = 0; Actor* a = w.find("objLevelButton", k); ++k) {
    auto* b = dynamic_cast<LevelButton*>(a);
    if (!b) continue;
    int lev = b->level();
    bool shown = pageOfLevel(lev) == page;
    TilePlace p = tilePlace(lev);
    b->x = shown ? p.x : kOffScene;
    b->y = shown ? p.y : kOffScene;
    b->visible = shown;
  }
}

// The page director: opens on the page of the level being played, draws the progress and the
// page's name, and takes the player back to the start screen on Escape.
class LevelPages : public Actor {
 public:
  // In front of the buttons: the note of a locked tile covers the row above it.
  void onCreate() override { depth = -50; }
  void onStep() override {
    int& frames = world().values<LevelSelectValues>().noteFrames;
    if (frames > 0) --frames;
  }
  void onSceneStart() override {
    World& w = world();
    double current;
    {
      StoreGroup s(w.store());
      current = s->readNumber(save::kCurrentLevel, save::kDefaultCurrentLevel);
    }
    int lev = std::isfinite(current) ? static_cast<int>(std::clamp(current, 1.0, double(kLevelButtons))) : 1;
    solved_ = levelsSolved(w);
    showPage(w, pageOfLevel(lev));
  }
  void onKey(const KeyEvent& k) override {
    if (k.code == key::kEscape) world().gotoScene(scene::kStartScreen);
  }
  void onDraw() override {
    World& w = world();
    int page = w.values<LevelSelectValues>().page;
    w.setFont("fontA18");
    w.setColour(Colour::fromHex(0x2B2D42));
    w.setAlign(HAlign::Centre, VAlign::Middle);
    w.drawText(x, y, "Page " + std::to_string(page + 1) + " of " + std::to_string(kLevelPages));
    w.drawText(400, 80, std::to_string(solved_) + " of " + std::to_string(kLastLevel), 1.2, 1.2);
    w.setFont("fontA12");
    w.drawText(400, 101, "levels solved");
    if (page == kLevelPages - 1) {
      w.setFont("fontA18");
      w.drawText(400, 340,
                 "Levels " + std::to_string(kLastLevel + 1) + " to " + std::to_string(kLevelButtons) + ": coming soon");
    }
    const LevelSelectValues& v = w.values<LevelSelectValues>();
    if (v.noteFrames > 0) {
      w.drawRect(v.noteX - 140, v.noteY - 22, 280, 44, Colour::fromHex(0xF4EBD9), Colour::fromHex(0x2B2D42));
      w.setFont("fontA18");
      w.setColour(Colour::fromHex(0x2B2D42));
      w.drawText(v.noteX, v.noteY, v.note);
    }
  }

 private:
  int solved_ = 0;
};

class PageArrow : public Actor {
 public:
  void onSceneStart() override {
    setPicture(step() < 0 ? "sprPagePrev" : "sprPageNext");
    dim();
  }
  void onTap() override {
    World& w = world();
    int page = w.values<LevelSelectValues>().page + step();
    if (page < 0 || page >= kLevelPages) return;  // the first or last page: nothing to turn to
    playSound(w, sound::kTile);
    showPage(w, page);
    for (int k = 0; PageArrow* a = w.findAs<PageArrow>("objPageArrow", k); ++k) a->dim();
  }

 private:
  int step() const { return setupNumber("step", 1) < 0 ? -1 : 1; }
  // An arrow with no page beyond it is drawn faint.
  void dim() {
    int page = world().values<LevelSelectValues>().page + step();
    alpha = page < 0 || page >= kLevelPages ? 0.3 : 1;
  }
};

}  // namespace

int pageOfLevel(int lev) { return std::clamp((lev - 1) / kLevelsPerPage, 0, kLevelPages - 1); }

TilePlace tilePlace(int lev) {
  int i = (lev - 1) % kLevelsPerPage;
  return {kFirstX + (i % kColumns) * kPitchX, kFirstY + (i / kColumns) * kPitchY};
}

int levelsSolved(World& w) {
  // As the ticks of level select count them: an unlocked level whose next level is unlocked.
  int n = 0;
  StoreGroup s(w.store());
  for (int lev = 1; lev <= kLastLevel; ++lev)
    if (solvedInRecord(w.store(), lev)) ++n;
  return n;
}

int levelsSolvedWithoutTheWay(World& w) {
  int n = 0;
  StoreGroup s(w.store());
  for (int lev = 1; lev <= kLastLevel; ++lev)
    if (solvedInRecord(w.store(), lev) && s->readNumber(save::hintsKey(lev), 0) != save::kHintsWayShown) ++n;
  return n;
}

std::string lockedNote(int lev) { return "Solve level " + std::to_string(std::max(lev - 1, 1)) + " first"; }

void registerLevelSelect(ActorTypes& types) {
  types.add<LevelButton>("objLevelButton", "sprLevelLocked", {{"lev", SetupKind::Number, 1, kLevelButtons}});
  // Before the arrows, which look at the page it opens on.
  types.add<LevelPages>("objLevelPages", "", {}, -10);
  types.add<PageArrow>("objPageArrow", "sprPageNext", {{"step", SetupKind::Number, -1, 1}});
}

}  // namespace korvane
