// The keypad: the player types the safe's code; the star tells red, yellow or green.
#include "flow/keypad.h"

#include "core/game_values.h"
#include "core/level_book.h"
#include "core/level_frame.h"
#include "core/save_keys.h"
#include "engine/world.h"
#include "flow/game_content.h"

namespace korvane {

namespace {

using save::kDisplayLength;
// The on-screen Esc key has always stored the display with seven blanks and a "C" after it
// (17 characters in all); the keyboard's Escape stores the display alone. Both read back alike.
constexpr std::size_t kOnScreenEscPadding = 7;

// The display that was last refused on this visit: while it stands unchanged, a red star says
// it was tried (a ring around it), where a display not yet tried shows the plain red star.
struct RefusedCode {
  bool any = false;
  std::string display;
};

void setStar(World& w) {
  Actor* star = w.find("objStar");
  if (!star) return;
  const std::string& display = w.values<GameValues>().display;
  std::string v = scrLevelAnswer(w, display);
  const RefusedCode& refused = w.values<RefusedCode>();
  // A display without digits is no code: its star keeps its look whatever Go did.
  bool tried = refused.any && refused.display == display && display.find_first_of("0123456789") != std::string::npos;
  star->setPicture(v == "green"    ? "sprGreenStar"
                   : v == "yellow" ? "sprYellowStar"
                   : tried         ? "sprRedStarTried"
                                   : "sprRedStar");
}

void shakeDisplay(World& w);

bool starGreen(World& w) { return starShown(w) == "green"; }

// A key, typed on screen or on the keyboard. `shortEscape` is the keyboard's Escape.
void pressKey(World& w, const std::string& key, bool shortEscape) {
  GameValues& g = w.values<GameValues>();
  if (g.display.size() < kDisplayLength) g.display = save::kEightBlanks;
  if (key == "Esc") {
    playSound(w, sound::kKey);
    std::string stored = "C" + g.display;
    if (!shortEscape) stored += std::string(kOnScreenEscPadding, ' ') + "C";
    {
      StoreGroup s(w.store());
      s->writeText(save::kCurrentCode, stored);
    }
    w.gotoScene(levelSceneName(g.level));
  } else if (key == "Go") {
    if (starGreen(w)) {
      {
        StoreGroup s(w.store());
        s->writeNumber(save::levelKey(g.level), 1);
        s->writeText(save::kCurrentCode, "A" + save::kNineBlanks);
        s->writeNumber(save::kNewGame, 0);
      }
      playSound(w, sound::kRight);
      w.gotoScene(levelSceneName(g.level));
    } else {
      // Refused: nothing is written and the scene stays; the display shakes its head and its
      // glass shows red with a cross for a second; the digits stay.
      playSound(w, sound::kWrong);
      w.values<RefusedCode>() = {true, g.display};
      shakeDisplay(w);
    }
  } else {
    if (!key.empty()) playSound(w, sound::kKey);
    g.display = displayAfterKey(g.display, key);
  }
  setStar(w);
}

class KeyButton : public Actor {
 public:
  void onSceneStart() override {
    std::string b = setupText("button");
    if (b == "Back") setPicture("sprButBack");
    else if (b == "Go") setPicture("sprButGo");
    else if (b == "Esc") setPicture("sprEsc");
    else setPicture("sprBut" + b);
  }
  void onTap() override { pressKey(world(), setupText("button"), false); }
};

class Display : public Actor {
 public:
  void onDraw() override {
    // A refused code shakes the display (picture and digits) from side to side: drawing only,
    // the actor stays where the scene put it.
    double dx = shakeOffset(shake_);
    if (shake_ > 0) --shake_;
    World& w = world();
    if (const PictureInfo* p = picture()) w.drawPicture(p, x + dx, y, xscale, yscale, angle, alpha);
    w.setFont("fontLCD");
    w.setColour(kBlack);
    w.setAlign(HAlign::Right, VAlign::Middle);
    w.drawText(x + dx, y, w.values<GameValues>().display);
  }
  void shake() {
    shake_ = kShakeFrames;
    setPicture(kRefusedPicture);
    setTimer(0, kRefusedFrames);
  }
  void onTimer(int) override { setPicture("sprDisplay"); }

 private:
  int shake_ = 0;
};

void shakeDisplay(World& w) {
  if (Display* d = w.findAs<Display>("objDisplay")) d->shake();
}

class Star : public Actor {};

class SafeDirector : public Actor {
 public:
  void onSceneStart() override {
    World& w = world();
    GameValues& g = w.values<GameValues>();
    std::string stored;
    {
      StoreGroup s(w.store());
      // The level waiting under the keypad is the one being played, whatever a damaged record
      // says, as the level frame holds it.
      int kept = levelOfScene(w.keptSceneName());
      g.level = kept ? kept : levelFromRecord(s->readNumber(save::kCurrentLevel, save::kDefaultCurrentLevel));
      stored = s->readText(save::kCurrentCode, save::kDefaultCurrentCode);
    }
    w.values<RefusedCode>() = {};
    g.display = displayFromStored(stored);
    setStar(w);
  }
  void onKey(const KeyEvent& k) override {
    World& w = world();
    if (k.typed.size() == 1 && k.typed[0] >= '0' && k.typed[0] <= '9') pressKey(w, k.typed, false);
    else if (k.code == key::kBackspace || k.code == key::kDelete) pressKey(w, "Back", false);
    else if (k.code == key::kEscape) pressKey(w, "Esc", true);
    else if (k.code == key::kEnter) pressKey(w, "Go", false);
    else pressKey(w, "", false);  // changes nothing but the star is set again
  }
};

}  // namespace

std::string starShown(const World& w) {
  Actor* star = w.find("objStar");
  if (!star) return "";
  const std::string& p = star->pictureName();
  return p == "sprGreenStar" ? "green" : p == "sprYellowStar" ? "yellow" : "red";
}

double shakeOffset(int framesLeft) {
  if (framesLeft <= 0 || framesLeft > kShakeFrames) return 0;
  // Swings of 10 pixels, dying away.
  static constexpr double kSwing[kShakeFrames] = {2, -4, 5, -6, 8, -9, 10, -10};
  return kSwing[framesLeft - 1];
}

std::string displayFromStored(const std::string& stored) {
  std::string text = stored.size() < kDisplayLength ? save::kNineBlanks : stored;
  // The display shows digits and blanks only: whatever else a hand-edited record holds (other
  // characters, or the bytes of one) shows as blanks, so the display stays whole text.
  std::string shown = text.substr(1, kDisplayLength);
  for (char& c : shown)
    if (c < '0' || c > '9') c = ' ';
  return shown;
}

std::string displayAfterKey(const std::string& display, const std::string& key) {
  std::string d = display.size() < kDisplayLength ? save::kEightBlanks : display;
  if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') return d.substr(1) + key;
  if (key == "Back") return " " + d.substr(0, d.size() - 1);
  return d;
}

std::string scrLevelAnswer(World& w, const std::string& display) {
  const GameContent& c = w.values<GameContent>();
  if (!c.answers) return "red";
  int level = w.values<GameValues>().level;
  const LevelBook& book = levelBook(w);
  return answerVerdict(*c.answers, level, display,
                       [&](std::string_view name) { return book.code(w, level, name); });
}

void registerKeypad(ActorTypes& types) {
  types.add<KeyButton>("objBut", "", {{"button", SetupKind::Text}});
  types.add<Display>("objDisplay", "sprDisplay");
  types.add<Star>("objStar", "sprRedStar");
  types.add<SafeDirector>("objSafeDirector");
}

}  // namespace korvane
