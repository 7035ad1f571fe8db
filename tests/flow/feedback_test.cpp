// An answer to every action: the sounds asked for (through `state`), the mute kept across runs,
// the keypad's shake, the door's swing, level select in pages with ticks, progress, the hints
// page at the player's level, and Escape as the way back.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/game_values.h"
#include "core/level_frame.h"
#include "flow/keypad.h"
#include "flow/level_select.h"
#include "support/test_game.h"

namespace korvane {
namespace {

using testing::TestGame;

// The sounds asked for so far, as a headless run's `state` lists them.
std::vector<std::string> sounds(TestGame& g) {
  nlohmann::json state = nlohmann::json::parse(g.play("state\n"));
  std::vector<std::string> names;
  for (const auto& s : state["sounds"]) names.push_back(s.get<std::string>());
  return names;
}

int heard(TestGame& g, const std::string& name) {
  auto s = sounds(g);
  return static_cast<int>(std::count(s.begin(), s.end(), name));
}

std::string fileText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

const DrawCommand* displayText(TestGame& g) {
  for (const DrawCommand& c : g.world().lastFrame().commands)
    if (c.kind == DrawCommand::Kind::Text && c.style.font == "fontLCD") return &c;
  return nullptr;
}

TEST(Feedback, KeypadShakesOnAWrongCodeAndTheRightOneSwingsTheDoor) {
  TestGame g;
  g.enterLevel(5);
  g.play("tap objSafeDoor\nkey 2\nframes 1\n");
  auto before = g.saveFile();
  EXPECT_EQ(heard(g, sound::kKey), 1);
  EXPECT_EQ(heard(g, sound::kButton), 2);  // continue, and the door to the keypad
  // A refused Enter (and Go): the wrong-code sound, a shake, nothing written, the scene stays.
  g.play("key Enter\nframes 1\n");
  EXPECT_EQ(g.world().sceneName(), "rmKeyPad");
  EXPECT_EQ(heard(g, sound::kWrong), 1);
  EXPECT_EQ(g.saveFile(), before);
  double home = g.world().find("objDisplay")->x;
  ASSERT_NE(displayText(g), nullptr);
  EXPECT_NE(displayText(g)->x, home) << "the display is drawn off its place while it shakes";
  EXPECT_EQ(g.world().find("objDisplay")->x, home) << "the actor itself stays";
  g.play("frames " + std::to_string(kShakeFrames) + "\n");
  EXPECT_EQ(displayText(g)->x, home);
  g.play("tap objBut button=Go\n");
  EXPECT_EQ(heard(g, sound::kWrong), 2);
  // The right code: its sound, then the door swings open in the level and is heard.
  g.play("key 3\nkey Enter\n");
  EXPECT_EQ(g.world().sceneName(), "rm05");
  EXPECT_EQ(heard(g, sound::kRight), 1);
  EXPECT_EQ(heard(g, sound::kDoor), 1);
  EXPECT_EQ(g.world().find("objSafeDoor")->pictureName(), "sprSafeDoorOpen");  // from the first frame
  // The swing is drawing only: the closed door is drawn first, the open one when it has swung.
  auto doorPictures = [&] {
    std::vector<std::string> names;
    for (const DrawCommand& c : g.world().lastFrame().commands)
      if (c.kind == DrawCommand::Kind::Picture && c.picture &&
          (c.picture->name == "sprSafeDoorClose" || c.picture->name == "sprSafeDoorOpen"))
        names.push_back(c.picture->name);
    return names;
  };
  g.play("frames 1\n");
  EXPECT_EQ(doorPictures(), std::vector<std::string>{"sprSafeDoorClose"});
  g.play("frames 10\n");
  EXPECT_EQ(doorPictures(), std::vector<std::string>{"sprSafeDoorOpen"});
  g.play("tap objSafe\n");
  EXPECT_EQ(g.world().sceneName(), "rmInterLevel");
  EXPECT_EQ(heard(g, sound::kSafe), 1);
  EXPECT_EQ(heard(g, sound::kPraise), 1);
}

// What `state` says an actor shows.
std::string pictureInState(TestGame& g, const std::string& type) {
  nlohmann::json state = nlohmann::json::parse(g.play("state\n"));
  for (const auto& a : state["actors"])
    if (a["type"] == type) return a["picture"];
  return "<none>";
}

TEST(Feedback, ARefusedCodeShowsOnTheDisplayForASecondAndTheStarTellsItWasTried) {
  TestGame g;
  g.enterLevel(5);
  g.play("tap objSafeDoor\nkey Enter\n");
  // Go on a display without digits: the glass tells it, the star keeps its look.
  EXPECT_EQ(pictureInState(g, "objDisplay"), kRefusedPicture);
  EXPECT_EQ(pictureInState(g, "objStar"), "sprRedStar");
  g.play("frames " + std::to_string(kRefusedFrames) + "\nkey 4\nkey 2\n");
  EXPECT_EQ(pictureInState(g, "objDisplay"), "sprDisplay");
  g.play("tap objBut button=Go\n");
  EXPECT_EQ(pictureInState(g, "objDisplay"), kRefusedPicture);
  EXPECT_EQ(pictureInState(g, "objStar"), "sprRedStarTried");
  g.play("frames " + std::to_string(kRefusedFrames - 2) + "\n");
  EXPECT_EQ(pictureInState(g, "objDisplay"), kRefusedPicture) << "still there within the second";
  g.play("frames 2\n");
  EXPECT_EQ(pictureInState(g, "objDisplay"), "sprDisplay") << "gone after the second";
  EXPECT_EQ(g.world().values<GameValues>().display, "      42") << "the digits stay";
  EXPECT_EQ(pictureInState(g, "objStar"), "sprRedStarTried") << "the code stands, tried";
  // A changed display is not tried yet; back where it was, it is.
  g.play("key 1\n");
  EXPECT_EQ(pictureInState(g, "objStar"), "sprRedStar");
  g.play("key Backspace\n");
  EXPECT_EQ(pictureInState(g, "objStar"), "sprRedStarTried");
  // A new visit starts untried.
  g.play("key Escape\ntap objSafeDoor\n");
  EXPECT_EQ(pictureInState(g, "objStar"), "sprRedStar");
  EXPECT_EQ(pictureInState(g, "objDisplay"), "sprDisplay");
}

TEST(Feedback, APuzzleSolveIsHeardOnceOnTheFrameTheDoorOpens) {
  TestGame g;
  g.enterLevel(56);
  for (int i = 0; i < 5; ++i) {
    markLevelSolved(g.world());  // a puzzle that tests every frame calls it again and again
    g.play("frames 1\n");
  }
  EXPECT_EQ(heard(g, sound::kSolved), 1);
  showDoorClosed(g.world());
  markLevelSolved(g.world());
  EXPECT_EQ(heard(g, sound::kSolved), 2) << "undone and solved again: heard again";
}

TEST(Feedback, CommonPuzzleActionsAreHeard) {
  struct Case {
    int level;
    const char* tap;
    const char* sound;
  } cases[] = {
      {4, "tap objRotator piece=sprLevel4_1\n", sound::kTile},
      {77, "tap objH1\n", sound::kTile},
      {2, "tap objLightSwitch2\n", sound::kSwitch},
      {22, "tap objSwitch22 switchNumber=1\n", sound::kSwitch},
      {56, "tap objBlack56 qblock=B8\n", sound::kPlace},
  };
  for (const Case& c : cases) {
    TestGame g;
    g.enterLevel(c.level);
    g.play(c.tap);
    EXPECT_EQ(heard(g, c.sound), 1) << "level " << c.level;
  }
}

TEST(Feedback, MuteIsKeptInTheSettingsFileAcrossRuns) {
  TestGame g;
  EXPECT_EQ(g.world().find("objMute")->pictureName(), "sprSoundOn");
  g.play("tap objMute\n");
  EXPECT_EQ(g.world().find("objMute")->pictureName(), "sprSoundOff");
  std::string settings = fileText(g.saveDir() + "/Korvane-settings.ini");
  EXPECT_NE(settings.find("[Settings]"), std::string::npos) << settings;
  EXPECT_NE(settings.find("Muted=1"), std::string::npos) << settings;
  EXPECT_EQ(g.saveFile().count("Muted"), 0u) << "not in the save record";

  g.restart();  // a later run
  EXPECT_EQ(g.world().find("objMute")->pictureName(), "sprSoundOff");
  g.play("tap objContinue\ntap objSafeDoor\nkey 9\nkey Enter\n");
  EXPECT_EQ(g.world().sceneName(), "rmKeyPad");
  EXPECT_TRUE(sounds(g).empty()) << "muted: nothing is played";
  // Switched on again on the keypad: heard at once, and kept.
  g.play("tap objMute\nkey 2\n");
  EXPECT_EQ(sounds(g), (std::vector<std::string>{sound::kUnmute, sound::kKey}));
  g.restart();
  EXPECT_EQ(g.world().find("objMute")->pictureName(), "sprSoundOn");
}

TEST(Feedback, LevelSelectShowsPagesOfLargeTilesWithTicks) {
  TestGame g;
  // Levels 1 to 4 and 39 solved (they and their next levels are unlocked); the player is on level
  // 40. Level 38 is locked, so it is not counted though 39 is unlocked.
  g.writeSave("[GameData]\nLevelOpen2=1\nLevelOpen3=1\nLevelOpen4=1\nLevelOpen5=1\nLevelOpen39=1\nLevelOpen40=1\n"
              "CurrentLevel=40\n");
  g.restart();
  g.play("frames 1\n");
  EXPECT_NE(g.findText("5 of 90"), nullptr);
  g.play("tap objLevelSelect\nframes 1\n");
  EXPECT_NE(g.findText("5 of 90"), nullptr);
  EXPECT_NE(g.findText("Page 2 of 4"), nullptr) << "opens on the page of the level being played";
  World& w = g.world();
  ASSERT_EQ(w.count("objLevelButton"), 100);
  std::vector<int> levs;
  std::vector<Actor*> shown;
  for (int k = 0; k < 100; ++k) {
    Actor* b = w.find("objLevelButton", k);
    int lev = static_cast<int>(b->setupNumber("lev", 0));
    levs.push_back(lev);
    bool onPage = pageOfLevel(lev) == 1;
    bool onScene = b->x >= 0 && b->x < 800 && b->y >= 0 && b->y < 600;
    EXPECT_EQ(onScene, onPage) << lev;
    if (onPage) shown.push_back(b);
  }
  std::sort(levs.begin(), levs.end());
  for (int i = 0; i < 100; ++i) EXPECT_EQ(levs[i], i + 1);
  // Tiles for fingers: at least 64 pixels, never touching.
  ASSERT_EQ(shown.size(), 30u);
  for (Actor* a : shown) {
    ASSERT_GE(a->picture()->width, 64);
    for (Actor* b : shown)
      if (a != b) {
        EXPECT_TRUE(std::abs(a->x - b->x) >= 74 || std::abs(a->y - b->y) >= 74);
      }
  }
  auto ticks = [&] {
    int n = 0;
    for (const DrawCommand& c : w.lastFrame().commands)
      if (c.kind == DrawCommand::Kind::Picture && c.picture && c.picture->name == "sprLevelTick") ++n;
    return n;
  };
  EXPECT_EQ(ticks(), 1);  // level 39; 40 is unlocked only
  // A button of another page cannot be tapped.
  g.play("tap objLevelButton lev=3\n");
  EXPECT_EQ(w.sceneName(), "rmLevelSelect");
  g.play("tap objPageArrow step=-1\nframes 1\n");
  EXPECT_NE(g.findText("Page 1 of 4"), nullptr);
  EXPECT_EQ(ticks(), 4);
  g.play("tap objPageArrow step=-1\nframes 1\n");
  EXPECT_NE(g.findText("Page 1 of 4"), nullptr) << "no page before the first";
  g.play("tap objPageArrow step=1\ntap objPageArrow step=1\ntap objPageArrow step=1\ntap objPageArrow step=1\n"
         "frames 1\n");
  EXPECT_NE(g.findText("Page 4 of 4"), nullptr);
  EXPECT_NE(g.findText("Levels 91 to 100: coming soon"), nullptr);
  g.play("tap objPageArrow step=-1\ntap objPageArrow step=-1\ntap objLevelButton lev=40\n");
  EXPECT_EQ(w.sceneName(), "rm40");
}

TEST(Feedback, ProgressCountsLevelsWhoseNextLevelIsUnlocked) {
  TestGame g;
  g.play("frames 1\n");
  EXPECT_NE(g.findText("0 of 90"), nullptr);
  g.enterLevel(5);  // LevelOpen5 is in the record; level 4 is locked, so not counted
  g.play("tap objHome\nframes 1\n");
  EXPECT_NE(g.findText("0 of 90"), nullptr);
  g.play("tap objContinue\ntap objSafeDoor\nkey 2\nkey 3\nkey Enter\ntap objSafe\ntap objContinue\ntap objHome\n"
         "frames 1\n");
  EXPECT_NE(g.findText("1 of 90"), nullptr) << "level 5 solved";
  // A level solved again through level select counts once.
  g.play("goto rmLevelSelect\ntap objLevelButton lev=5\ntap objSafeDoor\nkey 2\nkey 3\nkey Enter\ntap objSafe\n"
         "goto rm000_Start_Screen\nframes 1\n");
  EXPECT_NE(g.findText("1 of 90"), nullptr);
}

TEST(Feedback, ALockedTileShakesKnocksAndSaysWhatOpensIt) {
  TestGame g;
  g.writeSave("[GameData]\nLevelOpen2=1\nLevelOpen3=1\nHints1=3\nHints2=2\nHints3=3\n");
  g.restart();
  g.play("tap objLevelSelect\nframes 1\n");
  World& w = g.world();
  auto drawn = [&](const char* picture) {
    int n = 0;
    for (const DrawCommand& c : w.lastFrame().commands)
      if (c.kind == DrawCommand::Kind::Picture && c.picture && c.picture->name == picture) ++n;
    return n;
  };
  // Solved with the way shown: level 1 only (2 was solved without it, 3 is not solved).
  EXPECT_EQ(drawn("sprLevelTick"), 2);
  EXPECT_EQ(drawn("sprLevelWayShown"), 1);
  Actor* tile = w.find("objLevelButton", 4);
  ASSERT_EQ(tile->setupNumber("lev"), 5);
  g.play("tap objLevelButton lev=5\n");
  EXPECT_EQ(w.sceneName(), "rmLevelSelect");
  EXPECT_EQ(heard(g, sound::kLocked), 1);
  EXPECT_NE(g.findText("Solve level 4 first"), nullptr);
  bool shaken = false;
  for (const DrawCommand& c : w.lastFrame().commands)
    if (c.kind == DrawCommand::Kind::Text && c.text == "5" && c.x != tile->x) shaken = true;
  EXPECT_TRUE(shaken) << "the tile is drawn off its place while it shakes";
  g.play("frames 70\n");
  EXPECT_EQ(g.findText("Solve level 4 first"), nullptr) << "the note goes after two seconds";
  // A tile still to come says so.
  g.play("tap objPageArrow step=1\ntap objPageArrow step=1\ntap objPageArrow step=1\ntap objLevelButton lev=95\n");
  EXPECT_NE(g.findText("Level 95 is coming soon"), nullptr);
  EXPECT_EQ(heard(g, sound::kLocked), 2);
}

TEST(Feedback, TheProgressLineCountsTheLevelsSolvedWithoutTheWay) {
  struct Case {
    const char* record;
    const char* count;
    const char* line;
  } cases[] = {
      {"", "0 of 90", "levels solved"},
      {"LevelOpen2=1\nLevelOpen3=1\n", "2 of 90", "levels solved, 2 without the way"},
      {"LevelOpen2=1\nLevelOpen3=1\nHints1=3\nHints2=2\nHints5=3\n", "2 of 90", "levels solved, 1 without the way"},
  };
  for (const Case& c : cases) {
    TestGame g;
    g.writeSave(std::string("[GameData]\n") + c.record);
    g.restart();
    g.play("frames 1\n");
    EXPECT_NE(g.findText(c.count), nullptr) << c.record;
    EXPECT_NE(g.findText(c.line), nullptr) << c.record;
  }
}

TEST(Feedback, EveryScreenHasAWayBackByTouch) {
  struct Case {
    const char* from;
    const char* tap;
    const char* to;
  } cases[] = {
      {"goto rmInterLevel\n", "tap objReturn\n", "rm000_Start_Screen"},
      {"goto rmEnding\n", "tap objReturn\n", "rm000_Start_Screen"},
      {"tap objLevelSelect\n", "tap objReturn\n", "rm000_Start_Screen"},
      {"tap objContinue\ntap objSafeDoor\n", "tap objBut button=Esc\n", "rm01"},
      {"tap objContinue\ntap objHintButton\n", "tap objHintClose\n", "rm01"},
      {"tap objContinue\n", "tap objHome\n", "rm000_Start_Screen"},
  };
  for (const Case& c : cases) {
    TestGame g;
    g.play(c.from);
    std::string scene = g.world().sceneName();
    g.play(c.tap);
    EXPECT_EQ(g.world().sceneName(), c.to) << "from " << scene;
  }
}

TEST(Feedback, HintsOpenAtTheLevelBeingPlayedOrSayWhereThePageIs) {
  TestGame g;
  g.writeSave("[GameData]\nCurrentLevel=12\n");
  g.restart();
  std::string out = g.play("tap objHints\nstate\n");
  auto pages = nlohmann::json::parse(out)["pages"];
  ASSERT_EQ(pages.size(), 1u);
  std::string url = pages[0];
  ASSERT_GT(url.size(), 8u);
  EXPECT_EQ(url.substr(url.size() - 8), "#level12");
  std::string page = fileText(url.substr(7, url.find('#') - 7));
  EXPECT_NE(page.find("id=\"level12\""), std::string::npos) << "the page has the anchor";
  // No browser on this machine: the start screen says where the page is.
  g.app().recordingBrowser()->works = false;
  g.play("tap objHints\nframes 1\n");
  bool note = false;
  for (const DrawCommand& c : g.textsDrawn())
    if (c.text.rfind("No web browser could be opened.#The hints page is at /", 0) == 0 &&
        c.text.size() > 10 && c.text.substr(c.text.size() - 10) == "hints.html")
      note = true;
  EXPECT_TRUE(note);
  EXPECT_EQ(g.world().sceneName(), "rm000_Start_Screen");
}

TEST(Feedback, EscapeGoesOneStepBack) {
  TestGame g;
  g.enterLevel(7);
  auto before = g.saveFile();
  g.play("key Escape\n");
  EXPECT_EQ(g.world().sceneName(), "rm000_Start_Screen");
  EXPECT_EQ(g.saveFile(), before) << "as the home button: nothing written";
  g.play("tap objLevelSelect\nkey Escape\n");
  EXPECT_EQ(g.world().sceneName(), "rm000_Start_Screen");
  // On the keypad Escape keeps its own meaning: back to the level, the digits kept.
  g.play("tap objContinue\ntap objSafeDoor\nkey 4\nkey Escape\n");
  EXPECT_EQ(g.world().sceneName(), "rm07");
  EXPECT_EQ(g.saveValue("CurrentCode"), "\"C       4\"");
  // The hint card closes on Escape, back to the level.
  g.play("tap objHintButton\nkey Escape\n");
  EXPECT_EQ(g.world().sceneName(), "rm07");
  g.play("goto rmInterLevel\nkey Escape\n");
  EXPECT_EQ(g.world().sceneName(), "rm000_Start_Screen");
}

}  // namespace
}  // namespace korvane
