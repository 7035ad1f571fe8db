// The hint card: three steps of help for the level waiting under it.
#include "flow/hint_card.h"

#include <algorithm>
#include <cmath>

#include "core/game_values.h"
#include "core/level_frame.h"
#include "core/save_keys.h"
#include "engine/world.h"
#include "flow/game_content.h"

namespace korvane {

namespace {

// DejaVu Sans (the font of fontA18), advance of each character from ' ' to '~' in units of
// 1/2048 of the font's size.
constexpr int kAdvance[95] = {
    651,  821,  942,  1716, 1303, 1946, 1597, 563,  799,  799,  1024, 1716, 651,  739,  651,  690,
    1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 690,  690,  1716, 1716, 1716, 1087,
    2048, 1401, 1405, 1430, 1577, 1294, 1178, 1587, 1540, 604,  604,  1343, 1141, 1767, 1532, 1612,
    1235, 1612, 1423, 1300, 1251, 1499, 1401, 2025, 1403, 1251, 1403, 799,  690,  799,  1716, 1024,
    1024, 1255, 1300, 1126, 1300, 1260, 721,  1300, 1298, 569,  569,  1186, 569,  1995, 1298, 1253,
    1300, 1300, 842,  1067, 803,  1298, 1212, 1675, 1212, 1212, 1075, 1303, 690,  1303, 1716};
// Characters beyond ASCII that the hints use; any other counts as a full em, wider than any.
struct WideAdvance {
  char32_t code;
  int advance;
};
constexpr WideAdvance kWideAdvance[] = {{0xB0, 1024},   {0xB2, 821},    {0xB3, 821},    {0xB7, 651},
                                        {0xBD, 1985},   {0xD7, 1716},   {0xE9, 1260},   {0x2013, 1024},
                                        {0x2014, 2048}, {0x2018, 651},  {0x2019, 651},  {0x201C, 1061},
                                        {0x201D, 1061}, {0x2026, 2048}, {0x20AC, 1303}, {0x2192, 1716},
                                        {0x2212, 1716}};
constexpr int kEm = 2048;
// fontA18 is DejaVu Sans at 20 pixels (content/fonts/fonts.txt), 24 pixels from line to line.
constexpr double kBodyPixels = 20, kBodyLine = 24;
constexpr double kHeadingScale = 0.75, kHeadingLine = 30, kSectionGap = 10;
// The smallest the body text is drawn when a long way needs the room: 16 pixels, which a phone
// held sideways still shows 11 points high.
constexpr double kSmallestScale = 0.8;

// The card's parts: the title band, the body between it and the buttons, the buttons' row.
constexpr double kTitleY = 56, kBodyLeft = kHintCard.left + 32, kBodyRight = kHintCard.right - 32;
constexpr double kBodyTop = 112, kBodyBottomOverButtons = 476, kBodyBottom = kHintCard.bottom - 20;
constexpr double kButtonsY = 528, kOffScene = -1000;
const Colour kInk = Colour::fromHex(0x2B2D42), kDeepBlue = Colour::fromHex(0x264653),
             kPaper = Colour::fromHex(0xF4EBD9);

// One character of a UTF-8 text starting at i, and where the next one starts.
char32_t nextChar(const std::string& s, std::size_t& i) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(k < s.size() ? s[k] : 0); };
  unsigned char b = byte(i);
  int more = b < 0x80 ? 0 : b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
  char32_t c = more == 0 ? b : b & (0x3F >> more);
  ++i;
  for (int k = 0; k < more && (byte(i) & 0xC0) == 0x80; ++k, ++i) c = (c << 6) | (byte(i) & 0x3F);
  return c;
}

int advanceOf(char32_t c) {
  if (c >= 32 && c < 127) return kAdvance[c - 32];
  for (const WideAdvance& w : kWideAdvance)
    if (w.code == c) return w.advance;
  return kEm;
}

// What the card shows: its heading lines and body lines, placed.
struct CardLine {
  std::string text;
  double y = 0;
  double scale = 1;
  bool heading = false;
};

struct Section {
  std::string heading, text;
};

// The sections placed from the body's top, at the largest scale that keeps them above `bottom`.
std::vector<CardLine> placeSections(const std::vector<Section>& sections, double bottom) {
  std::vector<CardLine> lines;
  for (double scale = 1; scale >= kSmallestScale - 1e-9; scale -= 0.05) {
    lines.clear();
    double y = kBodyTop;
    for (const Section& s : sections) {
      lines.push_back({s.heading, y, scale * kHeadingScale, true});
      y += kHeadingLine * scale;
      for (const std::string& l : wrapHintText(s.text, kBodyRight - kBodyLeft, scale)) {
        lines.push_back({l, y, scale, false});
        y += kBodyLine * scale;
      }
      y += kSectionGap * scale;
    }
    if (y - kSectionGap * scale <= bottom) break;
  }
  return lines;
}

class HintCard;
HintCard* card(World& w);

// A wide button of the card with its caption in the middle.
class CardButton : public Actor {
 public:
  void onCreate() override { depth = -10; }
  void onDraw() override {
    drawSelf();
    World& w = world();
    w.setFont("fontA18");
    w.setColour(pictureName() == "sprHintButton" ? kPaper : kInk);
    w.setAlign(HAlign::Centre, VAlign::Middle);
    w.drawText(x, y, caption, 1.1, 1.1);
  }
  void place(double px, double py, const std::string& picture, const std::string& text) {
    x = px;
    y = py;
    setPicture(picture);
    caption = text;
    visible = px != kOffScene;
  }
  std::string caption;
};

class HintCard : public Actor {
 public:
  void onSceneStart() override {
    World& w = world();
    depth = 0;
    // The card is for the level waiting under it; without one, for the level being played.
    int kept = levelOfScene(w.keptSceneName());
    level_ = kept ? kept : std::clamp(w.values<GameValues>().level, 1, kLastLevel);
    w.values<GameValues>().level = level_;
    const GameContent& c = w.values<GameContent>();
    entry_ = c.answers ? c.answers->find(level_) : nullptr;
    if (entry_ && (!entry_->finished() || entry_->hints.size() != 2)) entry_ = nullptr;
    double stored;
    {
      StoreGroup s(w.store());
      stored = s->readNumber(save::hintsKey(level_), 0);
    }
    step_ = std::isfinite(stored) ? std::clamp(static_cast<int>(stored), 0, save::kHintsWayShown) : 0;
    // Opening the card shows the gentle hint.
    if (entry_) reach(std::max(step_, 1));
    show();
  }
  void onKey(const KeyEvent& k) override {
    if (k.code == key::kEscape) close();
  }
  void onDraw() override {
    drawSelf();
    World& w = world();
    w.setFont("fontA26B");
    w.setColour(kPaper);
    w.setAlign(HAlign::Left, VAlign::Middle);
    w.drawText(kBodyLeft, kTitleY, "Level " + std::to_string(level_) + ": hints", 1, 1);
    w.setAlign(HAlign::Left, VAlign::Top);
    for (const CardLine& l : lines_) {
      w.setFont(l.heading ? "fontA26B" : "fontA18");
      w.setColour(l.heading ? kDeepBlue : kInk);
      w.drawText(kBodyLeft, l.y, l.text, l.scale, l.scale);
    }
  }

  // The card's button: the next step, or after a "Sure?" the way.
  void more() {
    if (!entry_ || step_ >= save::kHintsWayShown) return;
    playSound(world(), sound::kButton);
    if (step_ == 2 && !sure_) {
      sure_ = true;
    } else {
      sure_ = false;
      reach(step_ + 1);
    }
    show();
  }
  void notYet() {
    if (!sure_) return;
    playSound(world(), sound::kButton);
    sure_ = false;
    show();
  }
  // Back to the level, which resumes as it stood.
  void close() {
    World& w = world();
    playSound(w, sound::kButton);
    const std::string& kept = w.keptSceneName();
    w.gotoScene(kept.empty() ? levelSceneName(level_) : kept);
  }
  int step() const { return step_; }

 private:
  // Shows step `n` and keeps it as how far the player went.
  void reach(int n) {
    if (n <= step_) return;
    step_ = n;
    StoreGroup s(world().store());
    s->writeNumber(save::hintsKey(level_), step_);
  }
  void show() {
    World& w = world();
    std::vector<Section> sections;
    if (!entry_) {
      sections.push_back({"No hints yet", "This level's hints are still being written."});
    } else {
      sections.push_back({"A gentle hint", entry_->hints[0]});
      if (step_ >= 2) sections.push_back({"A stronger hint", entry_->hints[1]});
      if (step_ >= 3) sections.push_back({"The way", entry_->way});
      if (sure_) sections.push_back({"Sure?", "The way gives the answer away. Look once more, or show it now."});
    }
    bool buttons = entry_ && step_ < save::kHintsWayShown;
    lines_ = placeSections(sections, buttons ? kBodyBottomOverButtons : kBodyBottom);
    CardButton* next = w.findAs<CardButton>("objHintNext");
    CardButton* notYet = w.findAs<CardButton>("objHintNotYet");
    if (next) {
      if (!buttons) next->place(kOffScene, kOffScene, "sprHintButton", "");
      else if (sure_) next->place(540, kButtonsY, "sprHintButtonWay", "Yes, show the way");
      else next->place(400, kButtonsY, "sprHintButton", step_ == 1 ? "A stronger hint" : "Show the way");
    }
    if (notYet) {
      if (sure_) notYet->place(250, kButtonsY, "sprHintButtonQuiet", "Not yet");
      else notYet->place(kOffScene, kOffScene, "sprHintButtonQuiet", "");
    }
  }

  int level_ = 1;
  int step_ = 0;
  bool sure_ = false;
  const AnswerEntry* entry_ = nullptr;
  std::vector<CardLine> lines_;
};

HintCard* card(World& w) { return w.findAs<HintCard>("objHintCard"); }

class NextButton : public CardButton {
 public:
  void onTap() override {
    if (HintCard* c = card(world())) c->more();
  }
};

class NotYetButton : public CardButton {
 public:
  void onTap() override {
    if (HintCard* c = card(world())) c->notYet();
  }
};

class CloseButton : public Actor {
 public:
  void onCreate() override { depth = -10; }
  void onTap() override {
    if (HintCard* c = card(world())) c->close();
  }
};

}  // namespace

double hintTextWidth(const std::string& text, double scale) {
  long units = 0;
  for (std::size_t i = 0; i < text.size();) units += advanceOf(nextChar(text, i));
  return static_cast<double>(units) * kBodyPixels * scale / kEm;
}

std::vector<std::string> wrapHintText(const std::string& text, double width, double scale) {
  std::vector<std::string> lines;
  std::string line;
  auto fits = [&](const std::string& s) { return hintTextWidth(s, scale) <= width; };
  std::size_t i = 0;
  while (i < text.size()) {
    // The next word, blanks (and the line breaks the drawing would make of '#') left out.
    while (i < text.size() && (text[i] == ' ' || text[i] == '#')) ++i;
    std::size_t end = i;
    while (end < text.size() && text[end] != ' ' && text[end] != '#') ++end;
    if (end == i) break;
    std::string word = text.substr(i, end - i);
    i = end;
    std::string joined = line.empty() ? word : line + " " + word;
    if (fits(joined)) {
      line = joined;
      continue;
    }
    if (!line.empty()) lines.push_back(line);
    line.clear();
    // A word wider than the line is broken between characters.
    for (std::size_t k = 0; k < word.size();) {
      std::size_t from = k;
      nextChar(word, k);
      std::string longer = line + word.substr(from, k - from);
      if (!line.empty() && !fits(longer)) {
        lines.push_back(line);
        line = word.substr(from, k - from);
      } else {
        line = longer;
      }
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

void registerHintCard(ActorTypes& types) {
  types.add<HintCard>("objHintCard", "sprHintCard", {}, -10);
  types.add<NextButton>("objHintNext", "sprHintButton");
  types.add<NotYetButton>("objHintNotYet", "sprHintButtonQuiet");
  types.add<CloseButton>("objHintClose", "sprHintClose");
}

}  // namespace korvane
