// The hint card: opened from a level's hint button it shows the level's entry one step at a
// time (gentle hint, stronger hint, "Sure?", the way), remembers the step per level across runs,
// and closing it finds the level exactly as it stood. New game forgets the steps. On every level
// the card opens and each of its texts, measured in the game's own fonts, lies inside the card.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/game_values.h"
#include "core/save_keys.h"
#include "flow/answer_rules.h"
#include "flow/hint_card.h"
#include "support/scene_state.h"
#include "support/test_game.h"

namespace korvane {
namespace {

using testing::TestGame;

const AnswerTable& table() {
  static const AnswerTable t = loadAnswerTable(std::string(KORVANE_CONTENT_DIR) + "/answers.txt");
  return t;
}

// The card's sections as drawn in the last frame: each heading with its body lines joined.
std::vector<std::pair<std::string, std::string>> sections(World& w) {
  std::vector<std::pair<std::string, std::string>> out;
  bool title = true;
  for (const DrawCommand& c : w.lastFrame().commands) {
    // The card's own texts are drawn from the left; the buttons' captions from their middles.
    if (c.kind != DrawCommand::Kind::Text || c.style.halign != HAlign::Left) continue;
    if (c.style.font == "fontA26B") {
      if (title) title = false;  // the title band comes first
      else out.push_back({c.text, ""});
    } else if (!out.empty()) {
      std::string& body = out.back().second;
      body += (body.empty() ? "" : " ") + c.text;
    }
  }
  return out;
}

using Sections = std::vector<std::pair<std::string, std::string>>;

bool shown(World& w, const char* type) {
  Actor* a = w.find(type);
  return a && a->visible && a->x > 0;
}

TEST(HintCard, StepsThroughTheEntryClosesOnTheLevelAsItStoodAndReopensWhereItWas) {
  TestGame g;
  const AnswerEntry& e = *table().find(3);
  g.enterLevel(3);
  g.play("tap objMirror3\nframes 3\n");
  const std::vector<std::string> before = testing::levelState(g.world());
  g.play("tap objHintButton\n");
  ASSERT_EQ(g.world().sceneName(), kHintCardScene);
  EXPECT_EQ(g.world().keptSceneName(), "rm03");
  EXPECT_NE(g.findText("Level 3: hints"), nullptr);
  EXPECT_EQ(sections(g.world()), (Sections{{"A gentle hint", e.hints[0]}}));
  EXPECT_EQ(g.saveValue(save::hintsKey(3)), "1");
  g.play("tap objHintNext\n");
  EXPECT_EQ(sections(g.world()), (Sections{{"A gentle hint", e.hints[0]}, {"A stronger hint", e.hints[1]}}));
  EXPECT_EQ(g.saveValue(save::hintsKey(3)), "2");
  // The way waits behind a "Sure?": "Not yet" takes it back, and nothing is kept meanwhile.
  g.play("tap objHintNext\n");
  ASSERT_EQ(sections(g.world()).size(), 3u);
  EXPECT_EQ(sections(g.world())[2].first, "Sure?");
  EXPECT_TRUE(shown(g.world(), "objHintNotYet"));
  g.play("tap objHintNotYet\n");
  EXPECT_EQ(sections(g.world()).size(), 2u);
  EXPECT_FALSE(shown(g.world(), "objHintNotYet"));
  EXPECT_EQ(g.saveValue(save::hintsKey(3)), "2");
  g.play("tap objHintNext\ntap objHintNext\n");
  EXPECT_EQ(sections(g.world()), (Sections{{"A gentle hint", e.hints[0]}, {"A stronger hint", e.hints[1]}, {"The way", e.way}}));
  EXPECT_EQ(g.saveValue(save::hintsKey(3)), "3");
  EXPECT_FALSE(shown(g.world(), "objHintNext"));
  // Closed by its button the level is back as it was, wiped mirror and all.
  g.play("tap objHintClose\n");
  ASSERT_EQ(g.world().sceneName(), "rm03");
  EXPECT_EQ(g.world().keptSceneName(), "");
  EXPECT_EQ(testing::levelState(g.world()), before) << testing::difference(before, testing::levelState(g.world()));
  // A later run opens the card at the way; Escape closes it.
  g.restart();
  g.play("tap objContinue\ntap objHintButton\n");
  EXPECT_EQ(sections(g.world()).size(), 3u);
  g.play("key Escape\n");
  EXPECT_EQ(g.world().sceneName(), "rm03");
  // Another level starts at its own first step; New game forgets every step.
  g.play("tap objHome\nsave LevelOpen4=1\nsave CurrentLevel=4\ntap objContinue\ntap objHintButton\nkey Escape\n");
  EXPECT_EQ(g.saveValue(save::hintsKey(4)), "1");
  g.play("tap objHome\ntap objStartNewGame\ntap objHintButton\n");
  EXPECT_EQ(g.saveValue(save::hintsKey(3)), "0");
  EXPECT_EQ(g.saveValue(save::hintsKey(4)), "0");
  EXPECT_EQ(sections(g.world()).size(), 1u);
}

// A puzzle solved before the card: closing the card takes nothing from the record and plays
// nothing, so a later return start still shows the door open.
TEST(HintCard, APuzzleSolvedBeforeTheCardKeepsItsRecord) {
  TestGame g;
  g.writeSave("[GameData]\nCurrentLevel=56\nLevelOpen56=1\n");
  g.restart();
  std::ifstream walk(std::string(KORVANE_TESTS_DIR) + "/e2e/levels/rm56.txt");
  std::string line, lines;
  while (std::getline(walk, line) && line != "tap objSafe") lines += line + "\n";
  g.play(lines);
  ASSERT_EQ(g.world().find("objSafeDoor")->pictureName(), "sprSafeDoorOpen");
  const auto before = g.saveFile();
  const std::string sounds = nlohmann::json::parse(g.play("state\n"))["sounds"].dump();
  g.play("tap objHintButton\ntap objHintClose\n");
  EXPECT_EQ(g.world().find("objSafeDoor")->pictureName(), "sprSafeDoorOpen");
  auto after = g.saveFile();
  after.erase(save::hintsKey(56));
  EXPECT_EQ(after, before);
  auto heard = nlohmann::json::parse(g.play("state\n"))["sounds"];
  EXPECT_EQ(heard.size(), nlohmann::json::parse(sounds).size() + 2) << heard.dump() << ": the two buttons only";
}

// A damaged step in the record opens the card at a step it has: below 0 the first, above 3 the way.
TEST(HintCard, ADamagedStepOpensAStepTheCardHas) {
  for (auto [stored, count] : {std::pair{"-4", 1u}, {"2.7", 2u}, {"99", 3u}, {"\"two\"", 1u}}) {
    TestGame g;
    g.enterLevel(5, std::string("Hints5=") + stored);
    g.play("tap objHintButton\n");
    EXPECT_EQ(sections(g.world()).size(), count) << "Hints5=" << stored;
  }
}

// Real widths of the game's fonts, as content/fonts/fonts.txt names them.
class Fonts {
 public:
  Fonts() {
    TTF_Init();
    std::ifstream list(std::string(KORVANE_CONTENT_DIR) + "/fonts/fonts.txt");
    std::string line;
    while (std::getline(list, line)) {
      std::istringstream s(line);
      std::string name, file;
      int px = 0;
      if (line.empty() || line[0] == '#' || !(s >> name >> file >> px)) continue;
      files_[name] = {std::string(KORVANE_CONTENT_DIR) + "/fonts/" + file, px};
    }
  }
  ~Fonts() {
    for (auto& [key, f] : open_) TTF_CloseFont(f);
  }
  // Width and height of a drawn text, or false when its font cannot be opened.
  bool size(const DrawCommand& c, int& w, int& h) {
    auto it = files_.find(c.style.font);
    if (it == files_.end()) return false;
    int px = static_cast<int>(it->second.second * c.yscale + 0.5);
    auto key = std::make_pair(c.style.font, px);
    if (!open_.count(key)) open_[key] = TTF_OpenFont(it->second.first.c_str(), px);
    return open_[key] && TTF_SizeUTF8(open_[key], c.text.c_str(), &w, &h) == 0;
  }

 private:
  std::map<std::string, std::pair<std::string, int>> files_;
  std::map<std::pair<std::string, int>, TTF_Font*> open_;
};

// Every drawn text of the card lies inside it, and above its buttons while they show.
void checkFits(TestGame& g, Fonts& fonts, const std::string& when) {
  World& w = g.world();
  double buttonsTop = kHintCard.bottom;
  for (const char* b : {"objHintNext", "objHintNotYet"})
    if (Actor* a = w.find(b); a && a->visible && a->x > 0) buttonsTop = std::min(buttonsTop, a->y - a->picture()->originY);
  for (const DrawCommand& c : w.lastFrame().commands) {
    if (c.kind != DrawCommand::Kind::Text) continue;
    int tw = 0, th = 0;
    ASSERT_TRUE(fonts.size(c, tw, th)) << c.style.font;
    double left = c.style.halign == HAlign::Left ? c.x : c.style.halign == HAlign::Centre ? c.x - tw / 2.0 : c.x - tw;
    double top = c.style.valign == VAlign::Top ? c.y : c.style.valign == VAlign::Middle ? c.y - th / 2.0 : c.y - th;
    bool onButton = false;
    for (const char* b : {"objHintNext", "objHintNotYet"})
      if (Actor* a = w.find(b); a && a->visible && a->covers(c.x, c.y)) onButton = true;
    EXPECT_GE(left, kHintCard.left) << when << ": \"" << c.text << "\"";
    EXPECT_LE(left + tw, kHintCard.right) << when << ": \"" << c.text << "\" is " << tw << " px wide";
    EXPECT_GE(top, kHintCard.top) << when << ": \"" << c.text << "\"";
    EXPECT_LE(top + th, onButton ? kHintCard.bottom : buttonsTop) << when << ": \"" << c.text << "\"";
  }
}

class EveryHintCard : public ::testing::TestWithParam<int> {};

TEST_P(EveryHintCard, OpensAndKeepsEveryTextInsideTheCard) {
  const int n = GetParam();
  const AnswerEntry* e = table().find(n);
  ASSERT_TRUE(e && e->finished() && e->hints.size() == 2u) << "level " << n << " has no hints";
  static Fonts fonts;
  TestGame g;
  g.enterLevel(n);
  g.play("tap objHintButton\n");
  ASSERT_EQ(g.world().sceneName(), kHintCardScene);
  const char* steps[] = {"the gentle hint", "the stronger hint", "Sure?", "the way"};
  for (int k = 0; k < 4; ++k) {
    if (k > 0) g.play("tap objHintNext\n");
    checkFits(g, fonts, levelSceneName(n) + ", " + steps[k]);
  }
  EXPECT_EQ(sections(g.world()),
            (Sections{{"A gentle hint", e->hints[0]}, {"A stronger hint", e->hints[1]}, {"The way", e->way}}));
  g.play("tap objHintClose\n");
  EXPECT_EQ(g.world().sceneName(), levelSceneName(n));
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryHintCard, ::testing::ValuesIn(testing::everyLevel()),
                         [](const ::testing::TestParamInfo<int>& info) { return levelSceneName(info.param); });

TEST(HintCardText, WrapsAtBlanksWithinTheWidthAndBreaksAWordTooLong) {
  for (double width : {120.0, 300.0, 676.0}) {
    const std::string text = "The tiles above the bath are painted back to front, and the mirror is all misted up.";
    std::vector<std::string> lines = wrapHintText(text, width);
    std::string joined;
    for (const std::string& l : lines) {
      EXPECT_LE(hintTextWidth(l), width) << l;
      joined += (joined.empty() ? "" : " ") + l;
    }
    EXPECT_EQ(joined, text);
  }
  std::vector<std::string> lines = wrapHintText("a 12345678901234567890 b", 60);
  ASSERT_GE(lines.size(), 3u);
  for (const std::string& l : lines) EXPECT_LE(hintTextWidth(l), 60) << l;
  EXPECT_EQ(wrapHintText("  ", 100), std::vector<std::string>{});
  // Characters beyond ASCII are whole: "€" is never cut in half.
  for (const std::string& l : wrapHintText("€€€€€€€€", 30)) EXPECT_EQ(l.size() % 3, 0u) << l;
}

}  // namespace
}  // namespace korvane
