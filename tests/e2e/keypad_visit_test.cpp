// A visit to the keypad keeps everything the player did in the level. Each level's walkthrough
// is played a line at a time; after every line that leaves the level on screen with its door
// closed, the keypad is visited and left with Escape, and the level must be exactly as it was:
// every actor with its picture, place, turn, scale and visibility, every drawn text, the
// backdrop and the door. The walkthrough's own visits are checked too: back by Esc the level is
// unchanged, back by a green code only the door has opened. And the walkthrough still reaches
// the praise screen.
#include <gtest/gtest.h>

#include <sstream>

#include "core/game_values.h"
#include "core/level_frame.h"
#include "core/save_keys.h"
#include "flow/answer_rules.h"
#include "support/scene_state.h"
#include "support/test_game.h"

namespace korvane {
namespace {

using testing::actorState;
using testing::difference;
using testing::levelState;
using testing::textState;

bool levelWaitsForItsCode(World& w, int n) {
  if (w.sceneName() != levelSceneName(n)) return false;
  Actor* safe = w.find("objSafe");
  Actor* door = w.find("objSafeDoor");
  return safe && door && safe->visible && door->pictureName() == "sprSafeDoorClose";
}

class KeypadVisit : public ::testing::TestWithParam<int> {};

TEST_P(KeypadVisit, LeavesTheLevelExactlyAsItStoodThroughItsWalkthrough) {
  const int n = GetParam();
  testing::TestGame g;
  World& w = g.world();
  g.readyForWalkthrough(n);
  std::istringstream lines(testing::walkthroughText(n));
  std::string line;
  int lineNo = 0, visits = 0, ownVisits = 0;
  std::vector<std::string> beforeOwnVisit;  // the level as the walkthrough's own door tap found it
  while (std::getline(lines, line)) {
    ++lineNo;
    const bool doorTap = line.rfind("tap objSafeDoor", 0) == 0;
    if (doorTap && levelWaitsForItsCode(w, n)) beforeOwnVisit = levelState(w, true);
    const bool wasOnKeypad = w.sceneName() == "rmKeyPad";
    g.play(line + "\n");
    if (HasFatalFailure()) return;
    // The walkthrough came back from its own visit: by Esc nothing has changed, by a green code
    // only the door (and level 10's clock, which shows the time the door opened).
    if (wasOnKeypad && w.sceneName() == levelSceneName(n) && !beforeOwnVisit.empty()) {
      ++ownVisits;
      if (n != 10) {
        EXPECT_EQ(levelState(w, true), beforeOwnVisit)
            << levelSceneName(n) << ".txt:" << lineNo << ": back from the keypad, the level changed:"
            << difference(beforeOwnVisit, levelState(w, true));
      }
      beforeOwnVisit.clear();
    }
    if (!levelWaitsForItsCode(w, n)) continue;
    // A recorded solve would open the door on the way back: that is the handshake at work.
    if (g.saveValue(save::levelKey(n)) == "1") continue;
    // The level as the tap on its door leaves it: the frame of the tap still runs its timers
    // (a turning wheel turns once more), then nothing of it may change until it is back.
    const std::vector<std::string> texts = textState(w);
    const std::string backdrop = w.backdrop();
    const std::string newGame = g.saveValue(save::kNewGame), code = g.saveValue(save::kCurrentCode);
    double dx, dy;
    w.find("objSafeDoor")->pictureCentre(dx, dy);
    w.pressAt(dx, dy);
    w.frame();
    ASSERT_EQ(w.sceneName(), "rmKeyPad") << levelSceneName(n) << ".txt:" << lineNo;
    ASSERT_EQ(w.keptSceneName(), levelSceneName(n));
    std::vector<std::string> before = actorState(w.keptActors());
    before.push_back("backdrop " + backdrop);
    before.insert(before.end(), texts.begin(), texts.end());
    w.releaseAt(dx, dy);
    w.frame();
    g.play("frames 5\nkey Escape\n");
    ASSERT_EQ(w.sceneName(), levelSceneName(n)) << levelSceneName(n) << ".txt:" << lineNo;
    EXPECT_EQ(w.keptSceneName(), "");
    EXPECT_EQ(levelState(w), before) << levelSceneName(n) << ".txt:" << lineNo << " (" << line
                                     << "): a keypad visit changed the level:" << difference(before, levelState(w));
    ++visits;
    // The visit leaves the record as the walkthrough had it, so that what follows plays on.
    StoreGroup s(w.store());
    s->writeText(save::kCurrentCode, code.size() >= 2 && code.front() == '"' ? code.substr(1, code.size() - 2) : code);
    if (newGame != "<missing>") s->writeNumber(save::kNewGame, std::stod(newGame));
  }
  EXPECT_GT(visits, 0) << "no line of the walkthrough left the level waiting for its code";
  EXPECT_TRUE(w.sceneName() == "rmInterLevel" || w.sceneName() == "rmEnding")
      << "the walkthrough no longer reaches the praise screen";
  (void)ownVisits;
}

INSTANTIATE_TEST_SUITE_P(Levels, KeypadVisit, ::testing::ValuesIn(testing::everyLevel()),
                         [](const ::testing::TestParamInfo<int>& info) { return levelSceneName(info.param); });

}  // namespace
}  // namespace korvane

namespace korvane {
namespace {

// A timed show interrupted by a keypad visit goes on with the frames it had left: frame for
// frame of the level's own time, it shows what it shows when nobody visits the keypad.
TEST(KeypadVisitTimedShows, GoOnWithTheFramesTheyHadLeft) {
  struct Case {
    int level;
    const char* start;  // what starts the show, after seed 3
    int before;         // level frames into the show when the door is tapped
  } cases[] = {
      {41, "tap objLevel41Go\n", 95},  // a bulb lit, halfway through the five
      {82, "", 20},                    // the numbers still showing
  };
  for (const Case& c : cases) {
    testing::TestGame plain, visited;
    for (testing::TestGame* g : {&plain, &visited}) {
      g->enterLevel(c.level);
      g->play(std::string("seed 3\n") + c.start + "frames " + std::to_string(c.before) + "\n");
    }
    // The tap's own frame runs the level's timers in both games.
    plain.world().frame();
    double dx, dy;
    visited.world().find("objSafeDoor")->pictureCentre(dx, dy);
    visited.world().pressAt(dx, dy);
    visited.world().frame();
    ASSERT_EQ(visited.world().keptSceneName(), levelSceneName(c.level));
    visited.world().releaseAt(dx, dy);
    visited.play("frames 60\nkey 1\nkey Escape\n");
    ASSERT_EQ(visited.world().sceneName(), levelSceneName(c.level));
    for (int f = 0; f < 400; ++f) {
      ASSERT_EQ(actorState(visited.world().actors()), actorState(plain.world().actors()))
          << "level " << c.level << ", " << f << " frames after the visit";
      plain.world().frame();
      visited.world().frame();
    }
  }
}

// A game quit or killed while the keypad is open starts again as the record says: Continue
// enters the level, the door as its start reads it.
TEST(KeypadVisitQuit, ContinueShowsTheDoorAsTheRecordSays) {
  struct Case {
    const char* what;
    const char* play;  // on level 5, ending with the keypad open
    const char* door;
  } cases[] = {
      {"quit on the first visit", "tap objSafeDoor\nkey 4\n", "closed"},
      {"quit after an Esc and a second visit", "tap objSafeDoor\nkey 4\nkey Escape\ntap objSafeDoor\n", "closed"},
      {"quit on a visit after a solve the player undid", "save Level5=1\nsave NewGame=0\ntap objSafeDoor\n", "open"},
  };
  for (const Case& c : cases) {
    testing::TestGame g;
    g.enterLevel(5);
    g.play(c.play);
    ASSERT_EQ(g.world().sceneName(), "rmKeyPad") << c.what;
    const std::string code = g.saveValue(save::kCurrentCode);
    g.restart();
    g.play("tap objContinue\n");
    ASSERT_EQ(g.world().sceneName(), "rm05") << c.what;
    g.play(std::string("expect door ") + c.door + "\n");
    EXPECT_EQ(g.saveValue(save::kCurrentCode), code) << c.what;
  }
}

}  // namespace
}  // namespace korvane
