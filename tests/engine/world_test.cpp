// The runtime's promises: the frame order, scene changes during events, depth, timers, input,
// the text style and random numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/world.h"
#include "platform/house_banner.h"

namespace korvane {
namespace {

// Runs small scenes of recording actors through World and compares the ordered event list they
// leave behind. The fixture points gLog at its own vector, registers the actor types and one
// picture, and parses scenes from inline text. Its begin step builds a World, starts a scene and
// clears the log, so a test sees just what its own frames cause. Tests hand in input first and
// then call frame, which delivers it. Later fixtures add actors that ask for scene changes or set
// timers again, and a scene visited over a kept one.
std::vector<std::string>* gLog = nullptr;
// Drops the entry while gLog is null, which is its state before a fixture is built and once its
// destructor has begun.
void note(const std::string& s) {
  if (gLog) gLog->push_back(s);
}

// Records every event it hears, tagged with its set-up value "name".
class Recorder : public Actor {
 public:
  // An actor made at run time without set-up values gets the tag "made", so its events can be told
  // from those of placed actors.
  std::string tag() const { return setupText("name", "made"); }
  // Uses its own fallback "?" instead of tag(), because the set-up values are not there yet at
  // creation; the expected logs hold "create:?" for placed actors.
  void onCreate() override { note("create:" + setupText("name", "?")); }
  void onSceneStart() override {
    note("start:" + tag());
    // The timer is set at scene start and not at creation, since the set-up value can be read only
    // from then on. Zero or a negative number sets none.
    if (setupNumber("timer", 0) > 0) setTimer(0, static_cast<int>(setupNumber("timer", 0)));
  }
  void onSceneEnd() override { note("end:" + tag()); }
  void onSceneResume() override { note("resume:" + tag()); }
  void onStep() override { note("step:" + tag()); }
  void onTimer(int k) override { note("timer" + std::to_string(k) + ":" + tag()); }
  void onKey(const KeyEvent& k) override { note("key" + std::to_string(k.code) + ":" + tag()); }
  void onTap() override {
    note("tap:" + tag());
    std::string go = setupText("goto");
    if (!go.empty()) {
      world().gotoScene(go);
      // Logged after gotoScene has returned, to prove that the call merely asks for the change and
      // the running event goes on to its end.
      note("after-goto:" + tag());
    }
    std::string visit = setupText("visit");
    if (!visit.empty()) world().visitScene(visit);
  }
  void onRelease() override { note("release:" + tag()); }
  void onHold() override { note("hold:" + tag()); }
  void onDraw() override { note("draw:" + tag()); }
};

// Besides the values the recorder reads, this declares names that just the parser tests use: a for
// a value given twice, t for an unclosed quote, lev for the range 1 to 100, and picture for a name
// that must exist in the picture book.
SetupDecls recorderSetups() {
  return {{"name", SetupKind::Text},   {"timer", SetupKind::Number}, {"goto", SetupKind::Text}, {"visit", SetupKind::Text},
          {"a", SetupKind::Number},    {"t", SetupKind::Text},       {"lev", SetupKind::Number, 1, 100},
          {"text", SetupKind::Text},   {"picture", SetupKind::Picture}};
}

// Adds no behaviour to Recorder. Being a class of its own lets it be registered as a second type,
// whose start and resume events the tests expect ahead of the other actors, even when it is placed
// after one of them.
class Director : public Recorder {};

// The world is declared last and so destroyed first, while the log, the banner and the three books
// it was built from still exist. Keep that order when adding members.
struct WorldTest : ::testing::Test {
  ActorTypes types;
  PictureBook pictures;
  SceneBook scenes;
  HouseBanner ads;
  std::vector<std::string> log;
  std::unique_ptr<World> world;

  WorldTest() {
    gLog = &log;
    types.add<Recorder>("objRec", "sprBox", recorderSetups());
    types.add<Director>("objDirector", "", {{"name", SetupKind::Text}}, -100);
    PictureInfo box;
    box.name = "sprBox";
    // With the origin in the middle, an actor at 100,100 covers x from 50 to 150 and y from 75 to
    // 125. The tap tests choose their positions by this size.
    box.width = 100;
    box.height = 50;
    box.originX = 50;
    box.originY = 25;
    pictures.add(box);
  }
  // Runs before the members are destroyed, so anything an actor notes while the world is torn down
  // is dropped.
  ~WorldTest() override { gLog = nullptr; }

  // The text is parsed at once, so the actor types and pictures it names must be registered before
  // this call.
  void scene(const std::string& name, const std::string& text) {
    scenes.add(parseScene(text, name, name + ".scene", types, pictures));
  }
  // Replaces any earlier World, so actor pointers taken from that one must be looked up again. The
  // log is cleared last, which hides creation and start events; a test that wants those has to
  // start a World itself.
  void begin(const std::string& name) {
    world = std::make_unique<World>(types, pictures, scenes, WorldServices{nullptr, &ads, nullptr});
    world->start(name);
    log.clear();
  }
  // Searching backwards from position 0 can match only at the very start, so this is a starts-with
  // test. The result keeps the order of the log.
  std::vector<std::string> only(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& s : log)
      if (s.rfind(prefix, 0) == 0) out.push_back(s);
    return out;
  }
};

using Strings = std::vector<std::string>;

TEST_F(WorldTest, SceneStartRunsDirectorFirstAfterEveryCreation) {
  scene("rmA", "objRec 10 10 name=a\nobjDirector 0 0 name=d\nobjRec 20 20 name=b\n");
  // Starts the World by hand because begin would clear the very events checked here. The director
  // is the second line of the scene, yet starts first; a and b follow in scene order.
  world = std::make_unique<World>(types, pictures, scenes, WorldServices{nullptr, &ads, nullptr});
  world->start("rmA");
  // Creation work sees no set-up values yet.
  EXPECT_EQ(log, (Strings{"create:?", "create:?", "create:?", "start:d", "start:a", "start:b"}));
}

TEST_F(WorldTest, OneFrameRunsItsPhasesInOrder) {
  // The one-frame timer of a runs out in the first frame. Both actors hear the key, but b at
  // 400,400 lies outside the press and gets neither tap nor hold.
  scene("rmA", "objRec 100 100 name=a timer=1\nobjRec 400 400 name=b\n");
  begin("rmA");
  // The code of the character 5 is 53, hence key53 in the log.
  world->keyPress(KeyEvent{"5", '5'});
  world->pressAt(100, 100);
  world->frame();
  EXPECT_EQ(log, (Strings{"timer0:a", "key53:a", "key53:b", "tap:a", "hold:a", "step:a", "step:b", "draw:a",
                          "draw:b"}));
}

TEST_F(WorldTest, SceneChangeTakesEffectWhenTheEventReturns) {
  // Both actors stand under the press, so the absence of a tap on a2 can come only from the scene
  // change.
  scene("rmA", "objRec 100 100 name=a goto=rmB\nobjRec 100 100 name=a2\n");
  scene("rmB", "objRec 300 300 name=b\n");
  begin("rmA");
  world->pressAt(100, 100);
  world->frame();
  // The rest of the tapping event still runs; a2 never hears the tap; the old scene ends
  // before the new one is made; the new scene is drawn in the same frame.
  EXPECT_EQ(log, (Strings{"tap:a", "after-goto:a", "end:a", "end:a2", "create:?", "start:b", "draw:b"}));
  EXPECT_EQ(world->sceneName(), "rmB");
  EXPECT_EQ(world->count("objRec"), 1);
}

TEST_F(WorldTest, RestartMakesEveryActorAnew) {
  scene("rmA", "objRec 100 100 name=a\n");
  begin("rmA");
  Actor* before = world->find("objRec");
  // The serial is copied before the restart, because the old actor must not be read afterwards.
  // Serials are compared instead of pointers, since a new actor could land at the same address.
  long serial = before->serial();
  world->restartScene();
  world->frame();
  EXPECT_NE(world->find("objRec")->serial(), serial);
  EXPECT_EQ(only("start:"), (Strings{"start:a"}));
}

TEST_F(WorldTest, DeeperDrawsFirstAndEqualDepthsKeepCreationOrder) {
  scene("rmA", "objRec 0 0 name=front\nobjRec 0 0 name=back\nobjRec 0 0 name=mid1\nobjRec 0 0 name=mid2\n");
  begin("rmA");
  // The list follows creation order, so indexes 0 to 3 are front, back, mid1 and mid2. The two
  // mids keep the default depth, which lies between -5 and 10.
  auto all = world->actors();
  all[0]->depth = -5;
  all[1]->depth = 10;
  // A hidden actor still exists but gets no draw event, so mid2 is not in the expected list.
  all[3]->visible = false;
  world->frame();
  EXPECT_EQ(only("draw:"), (Strings{"draw:back", "draw:mid1", "draw:front"}));
}

TEST_F(WorldTest, TimersCountFramesAndRestartWhenSetAgain) {
  scene("rmA", "objRec 0 0 name=a\n");
  begin("rmA");
  Actor* a = world->find("objRec");
  // Timer 0 goes from 2 to 1 to 0 and is heard in the second frame.
  a->setTimer(0, 2);
  a->setTimer(1, 2);
  world->frame();
  // One frame had been left. Setting 3 replaces that count, so timer 1 is heard three frames
  // later, in the fourth frame of the test.
  a->setTimer(1, 3);  // re-set while running
  world->frame();
  EXPECT_EQ(only("timer"), (Strings{"timer0:a"}));  // timer 0 ran out in frame 2, two in one frame possible
  world->frame();
  world->frame();
  EXPECT_EQ(only("timer"), (Strings{"timer0:a", "timer1:a"}));
  log.clear();
  // Two timers of one actor may run out in the same frame; each is heard, the lower number first.
  a->setTimer(3, 1);
  a->setTimer(7, 1);
  world->frame();
  EXPECT_EQ(only("timer"), (Strings{"timer3:a", "timer7:a"}));
}

TEST_F(WorldTest, ReleaseAndHoldGoToWhatIsUnderThePointer) {
  scene("rmA", "objRec 100 100 name=a\nobjRec 400 100 name=b\n");
  begin("rmA");
  world->pressAt(100, 100);  // press on a
  world->frame();
  // The pointer stays pressed while it moves. Hold follows it to b without a new tap, and the
  // release later goes to b, although the press began on a.
  world->moveTo(400, 100);  // dragged onto b
  world->frame();
  world->releaseAt(400, 100);  // let go over b
  world->frame();
  EXPECT_EQ(only("tap:"), (Strings{"tap:a"}));
  EXPECT_EQ(only("hold:"), (Strings{"hold:a", "hold:b"}));
  EXPECT_EQ(only("release:"), (Strings{"release:b"}));
}

TEST_F(WorldTest, TapsReachEveryCoveringActorVisibleOrNot) {
  scene("rmA", "objRec 100 100 name=a\nobjRec 120 100 name=hidden\nobjRec 300 300 name=far\n");
  begin("rmA");
  // The second argument counts from 0, so this is the actor named hidden. It covers x from 70 to
  // 170 and a covers 50 to 150, so the press at 110 falls on both.
  world->find("objRec", 1)->visible = false;
  world->pressAt(110, 100);
  world->frame();
  EXPECT_EQ(only("tap:"), (Strings{"tap:a", "tap:hidden"}));
}

TEST(ActorCover, TakesReferencePointAngleAndScaleIntoAccount) {
  PictureInfo box;
  box.width = 100;
  box.height = 20;
  box.originX = 0;
  box.originY = 10;
  // A bare actor with no World is enough, as covers is given its picture, position, angle and
  // scale right here.
  struct Plain : Actor {} a;
  a.setPicture(&box);
  a.x = 200;
  a.y = 200;
  // Unturned and unscaled, the box reaches from x 200 to 300 and y 190 to 210. At angle 90 it
  // covers x 190 to 210 and y 100 to 200, so 200,150 is inside. An x scale of -1 flips it to x 100
  // to 200, and a y scale of 3 widens y to 170 to 230, which takes in 225.
  struct Case {
    double angle, xs, ys, px, py;
    bool in;
  } cases[] = {
      {0, 1, 1, 250, 205, true},    {0, 1, 1, 150, 200, false},   // origin at the left edge
      {90, 1, 1, 200, 150, true},   {90, 1, 1, 250, 200, false},  // turned counterclockwise: points up
      {0, 2, 1, 350, 200, true},    {0, -1, 1, 150, 200, true},   // stretched, mirrored
      {180, 1, 1, 150, 200, true},  {0, 1, 3, 250, 225, true},
  };
  for (const Case& c : cases) {
    a.angle = c.angle;
    a.xscale = c.xs;
    a.yscale = c.ys;
    EXPECT_EQ(a.covers(c.px, c.py), c.in) << "angle " << c.angle << " scale " << c.xs << "," << c.ys << " at "
                                          << c.px << "," << c.py;
  }
}

TEST_F(WorldTest, TextStyleStaysAsTheLastDrawerLeftIt) {
  scene("rmA", "objRec 0 0 name=a\n");
  begin("rmA");
  world->setFont("fontLCD");
  world->setColour(Colour{0, 255, 255, 255});
  // The recorder's draw event touches no text style, so two whole frames must leave the font and
  // colour as they were set.
  world->frame();
  world->frame();
  world->drawText(5, 5, "a#b");
  // Text drawn between frames is added to the end of the last frame's commands, so back() is that
  // text. Its # reaches the command unchanged, and hex() leaves out the alpha part.
  const DrawCommand& c = world->lastFrame().commands.back();
  EXPECT_EQ(c.style.font, "fontLCD");
  EXPECT_EQ(c.colour.hex(), "#00FFFF");
  EXPECT_EQ(c.text, "a#b");
}

TEST_F(WorldTest, ReseedsNeverRepeatAndAFixedSeedRepeatsRuns) {
  scene("rmA", "objRec 0 0 name=a\n");
  begin("rmA");
  // Reseeds before every number, so each call gives the first number of a new seed, seven in all.
  auto draws = [this] {
    std::vector<int> out;
    for (int i = 0; i < 7; ++i) {
      world->reseed();
      out.push_back(world->random(1000000));
    }
    return out;
  };
  auto a = draws();
  EXPECT_EQ(std::set<int>(a.begin(), a.end()).size(), a.size());
  // Fixing the seed also fixes the series of later reseeds: the same 42 must give the same seven
  // numbers again, and they must still differ from one another.
  world->fixSeed(42);
  auto b = draws();
  EXPECT_EQ(std::set<int>(b.begin(), b.end()).size(), b.size());
  world->fixSeed(42);
  EXPECT_EQ(draws(), b);
  // The upper bound is inclusive: random(3) may return 0, 1, 2 or 3.
  for (int i = 0; i < 200; ++i) {
    int r = world->random(3);
    EXPECT_GE(r, 0);
    EXPECT_LE(r, 3);
  }
}

TEST_F(WorldTest, HeadlessClockAdvancesOneFramePerFrame) {
  scene("rmA", "objRec 0 0 name=a\n");
  begin("rmA");
  world->useFrameClock(true);
  double t0 = world->millis();
  for (int i = 0; i < 30; ++i) world->frame();
  // Thirty frames make exactly one second, so on the frame clock a frame is a thirtieth of a
  // second however fast the test runs.
  EXPECT_DOUBLE_EQ(world->millis() - t0, 1000.0);
  world->setWallClock(7, 45);
  EXPECT_EQ(world->wallHour(), 7);
  EXPECT_EQ(world->wallMinute(), 45);
}

TEST_F(WorldTest, ActorsMadeOrRemovedDuringAPhaseDoNotBreakIt) {
  scene("rmA", "objRec 0 0 name=a\nobjRec 0 0 name=b\n");
  begin("rmA");
  world->find("objRec", 0)->destroy();
  world->create("objRec", 0, 0);
  // Both changes count at once, before the next frame: two placed, one destroyed, one created. In
  // that frame the destroyed actor gets no step, and the new one steps after b.
  EXPECT_EQ(world->count("objRec"), 2);
  world->frame();
  EXPECT_EQ(world->count("objRec"), 2);
  EXPECT_EQ(only("step:"), (Strings{"step:b", "step:made"}));
}

TEST(SceneFile, FaultsNameFileAndLine) {
  ActorTypes types;
  types.add<Recorder>("objRec", "", recorderSetups());
  PictureBook pictures;
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"size 800 600\nobjNope 1 2\n", "s.scene:2: unknown actor type 'objNope'"},
      {"backdrop sprMissing\n", "s.scene:1: unknown picture 'sprMissing'"},
      {"\n\nobjRec 1\n", "s.scene:3: an actor line is: TYPE X Y [name=value ...]"},
      {"objRec 1 2 lev\n", "s.scene:1: set-up value 'lev' is not name=value"},
      {"objRec 1 2 a=1 a=2\n", "s.scene:1: set-up value 'a' is given twice"},
      {"objRec 1 2 t=\"open\n", "s.scene:1: a quoted text is not closed"},
      {"size 0 600\n", "s.scene:1: size takes a width and a height in pixels"},
      {"objRec 1 2 picture=sprNone\n", "s.scene:1: unknown picture 'sprNone'"},
      // only the set-up values the type takes, each of its kind
      {"objRec 1 2 color=FF0000\n", "s.scene:1: objRec has no set-up value 'color'"},
      {"objRec 1 2 timer=soon\n", "s.scene:1: objRec set-up value 'timer' must be a number, not 'soon'"},
      {"objRec 1 2 lev=1e308\n", "s.scene:1: objRec set-up value 'lev' must be from 1 to 100, not 1e308"},
      {"size 4097 600\n", "s.scene:1: a scene is at most 4096 pixels a side"},
  };
  for (const Case& c : cases) {
    try {
      parseScene(c.text, "s", "s.scene", types, pictures);
      // Reached only when parseScene did not throw. The failure does not end the loop, so the
      // remaining cases still run.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const std::exception& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
  // Blanks inside quotes are kept as written, while a # after the closing quote starts a comment
  // that is ignored.
  SceneDef ok = parseScene("objRec 1 2 lev=7 text=\"two  blanks\" # note\n", "s", "s.scene", types, pictures);
  ASSERT_EQ(ok.actors.size(), 1u);
  EXPECT_TRUE(ok.actors[0].setup.at("lev").isNumber);
  EXPECT_EQ(ok.actors[0].setup.at("text").text, "two  blanks");
}


namespace korvane {
namespace {

TEST_F(WorldTest, MovementFollowsSpeedAndDirectionAfterEveryFrameWork) {
  scene("rmA", "objRec 100 100 name=a\n");
  begin("rmA");
  Actor* a = world->find("objRec");
  // Y grows downwards, so two pixels up takes y from 100 to 98.
  a->speed = 2;
  a->direction = 90;  // counterclockwise from the right: up the screen
  world->frame();
  EXPECT_NEAR(a->x, 100, 1e-9);
  EXPECT_NEAR(a->y, 98, 1e-9);
  // The actor is at 100,98 by now. The distance to 103,102 is the root of 9 + 16, which is 5, so a
  // speed of 5 arrives in a single frame.
  a->moveTowards(103, 102, 5);  // 3 right, 4 down: five pixels in one frame
  world->frame();
  EXPECT_NEAR(a->x, 103, 1e-9);
  EXPECT_NEAR(a->y, 102, 1e-9);
}

}  // namespace
}  // namespace korvane

// ---- frame rules the puzzles rely on ----

// Asks for another scene from the event named by its set-up value "when".
class ChangeAsker : public Actor {
 public:
  // Set for every value of "when", so a timer event comes in the first frame whether or not it is
  // the one that asks.
  void onSceneStart() override { setTimer(0, 1); }
  // The note is written before the request, so the test can take its place in the log as the
  // moment of asking. Any "how" other than restart goes to rmB.
  void ask(const char* event) {
    if (setupText("when") != event) return;
    note(std::string("ask:") + event);
    if (setupText("how") == "restart")
      world().restartScene();
    else
      world().gotoScene("rmB");
  }
  void onTimer(int) override { ask("timer"); }
  void onKey(const KeyEvent&) override { ask("key"); }
  void onTap() override { ask("tap"); }
  void onStep() override { ask("step"); }
};

// The first time its timer 0 runs out it sets its own timers 0 and 1, and timer 2 of the objRec
// after it, each to one frame.
class Rearmer : public Actor {
 public:
  void onSceneStart() override { setTimer(0, 1); }
  void onTimer(int k) override {
    note("timer" + std::to_string(k) + ":rearm");
    // Without the flag timer 0 would set itself again each time it ran out, and the sequence would
    // never end.
    if (k != 0 || rearmed_) return;
    rearmed_ = true;
    setTimer(0, 1);
    setTimer(1, 1);
    if (Actor* other = world().find("objRec")) other->setTimer(2, 1);
  }

 private:
  bool rearmed_ = false;
};

// Looks for the scene's other actors when made and at scene start.
class Looker : public Actor {
 public:
  // Counts both types, so the looker itself would be included if it could already be found.
  void onCreate() override { note("create sees " + std::to_string(world().count("objRec") + world().count("objLook"))); }
  void onSceneStart() override { note("start sees " + std::to_string(world().count("objRec") + world().count("objLook"))); }
};

class FrameRules : public WorldTest {
 protected:
  // The base constructor has already registered the recorder types, and no scene is parsed until a
  // test body runs. The asker needs the box picture so that a press can hit it.
  FrameRules() {
    types.add<ChangeAsker>("objAsk", "sprBox", {{"when", SetupKind::Text}, {"how", SetupKind::Text}});
    types.add<Rearmer>("objRearm", "sprBox");
    types.add<Looker>("objLook", "sprBox");
  }
};

TEST_F(FrameRules, AfterASceneChangeIsAskedNoActorOfTheOldSceneRunsAgainThatFrame) {
  for (const char* how : {"goto", "restart"})
    for (const char* when : {"timer", "key", "tap", "step"}) {
      // An empty book lets each of the eight rounds add its own rmA and rmB under the same names.
      scenes = SceneBook();
      scene("rmA", std::string("objAsk 100 100 when=") + when + " how=" + how + "\nobjRec 100 100 name=old\n");
      scene("rmB", "objRec 300 300 name=new\n");
      begin("rmA");
      // Every round gets both a key and a press, so whichever phase asks for the change, the later
      // phases would have had something to deliver.
      world->keyPress(KeyEvent{"5", '5'});
      world->pressAt(100, 100);
      world->frame();
      // The position must exist before the loop below may start from the entry after it, hence the
      // fatal check. The first "start:" entry comes from the objRec of rmB, or from the one made
      // anew by a restart.
      auto asked = std::find(log.begin(), log.end(), std::string("ask:") + when);
      ASSERT_NE(asked, log.end()) << when << " " << how;
      // Between the ask and the new scene's start the old scene only ends: no key, tap, every-frame
      // work or drawing of its actors.
      auto fresh = std::find_if(asked, log.end(), [](const std::string& e) { return e.rfind("start:", 0) == 0; });
      ASSERT_NE(fresh, log.end()) << when << " " << how;
      for (auto it = asked + 1; it != fresh; ++it)
        EXPECT_TRUE(it->rfind("end:", 0) == 0 || it->rfind("create:", 0) == 0)
            << when << " " << how << ": " << *it << " ran after the change was asked";
    }
}

TEST_F(FrameRules, ATimerSetAgainDuringTheTimerPhaseWaitsForTheNextFrame) {
  scene("rmA", "objRearm 0 0\nobjRec 100 100 name=b\n");
  begin("rmA");
  // In this frame timer 0 sets three timers to one frame. The objRec comes later in the scene, so
  // without the waiting rule its timer 2 could be counted down at once and heard a frame early.
  world->frame();
  EXPECT_EQ(only("timer"), (Strings{"timer0:rearm"}));
  log.clear();
  world->frame();
  // Set to one frame during the last timer phase: each runs out once, in this frame.
  EXPECT_EQ(only("timer"), (Strings{"timer0:rearm", "timer1:rearm", "timer2:b"}));
}

TEST_F(FrameRules, CreationWorkSeesNoneOfTheScenesOtherPlacedActors) {
  scene("rmA", "objRec 0 0 name=a\nobjLook 0 0\nobjRec 0 0 name=b\n");
  begin("rmA");
  // The creation notes of the first World were cleared by begin, so a second one is started and
  // its log kept. At creation the looker finds nothing, not even itself; at scene start it finds
  // two objRec and itself, which makes 3.
  world = std::make_unique<World>(types, pictures, scenes, WorldServices{nullptr, &ads, nullptr});
  log.clear();
  world->start("rmA");
  EXPECT_EQ(only("create sees"), (Strings{"create sees 0"}));
  EXPECT_EQ(only("start sees"), (Strings{"start sees 3"}));
}

}  // namespace
}  // namespace korvane

namespace korvane {
namespace {

// A visit over a kept scene: the level under the keypad waits exactly as it stood.
struct VisitTest : WorldTest {
  // A tap on a visits rmB. From there a tap on b asks for rmA, the kept scene, and so returns to
  // it, while a tap on c asks for rmC and leaves the visit for good.
  VisitTest() {
    scene("rmA", "objDirector 0 0 name=d\nobjRec 100 100 name=a timer=5 visit=rmB\nobjRec 500 100 name=m\n");
    scene("rmB", "objRec 300 300 name=b goto=rmA\nobjRec 600 500 name=c goto=rmC\n");
    scene("rmC", "objRec 300 300 name=z\n");
    begin("rmA");
    world->useFrameClock(true);
  }
  // Searches the actors that the world lists now; null when none of them has that name.
  Actor* rec(const std::string& name) const {
    for (Actor* a : world->actors())
      if (a->setupText("name") == name) return a;
    return nullptr;
  }
  // Takes two frames, one for the press and one for the release. If the press changes the scene,
  // the second frame already runs in the new one.
  void tap(double x, double y) {
    world->pressAt(x, y);
    world->frame();
    world->releaseAt(x, y);
    world->frame();
  }
};

TEST_F(VisitTest, TheKeptSceneWaitsUntouchedAndResumesWhereItStood) {
  Actor* m = rec("m");
  m->speed = 2;
  world->frame();
  // Read after one frame of movement. The visit begins in the tap phase, before movement, so the
  // tap's own frame adds nothing to this value.
  const double mx = m->x;
  const long aSerial = rec("a")->serial();
  world->setFont("fontOfA");
  const double before = world->millis();
  tap(100, 100);  // the tap's frame still counts a's timer down: 5 -> 4 -> 3
  ASSERT_EQ(world->sceneName(), "rmB");
  EXPECT_EQ(world->keptSceneName(), "rmA");
  EXPECT_EQ(world->keptActors().size(), 3u);
  EXPECT_TRUE(only("end:").empty());
  world->setFont("fontOfB");
  log.clear();
  // Twenty frames are far more than the three left on a's timer, so a timer still counting in the
  // kept scene would show up in the log.
  for (int i = 0; i < 20; ++i) world->frame();
  for (const std::string& e : log) EXPECT_EQ(e.find(":a"), std::string::npos) << e;  // nothing of rmA ran
  EXPECT_DOUBLE_EQ(m->x, mx);
  log.clear();
  world->pressAt(300, 300);
  world->frame();
  // The visited scene ends, the kept one hears it is back (director first), nobody starts again.
  EXPECT_EQ(only("end:"), (Strings{"end:b", "end:c"}));
  EXPECT_EQ(only("resume:"), (Strings{"resume:d", "resume:a", "resume:m"}));
  EXPECT_TRUE(only("start:").empty());
  EXPECT_TRUE(only("create:").empty());
  EXPECT_TRUE(only("draw:").empty());  // the frame that comes back shows the frame it was kept with
  EXPECT_EQ(world->sceneName(), "rmA");
  EXPECT_EQ(world->keptSceneName(), "");
  EXPECT_EQ(rec("a")->serial(), aSerial);
  EXPECT_DOUBLE_EQ(m->x, mx);
  // The text style belongs to the scene: fontOfB was set during the visit and must not carry over.
  EXPECT_EQ(world->textStyle().font, "fontOfA");
  // Its clock stood still while it waited: only the frame of the tap has passed for it.
  EXPECT_DOUBLE_EQ(world->millis(), before + 1000.0 / kFramesPerSecond);
  // a's timer goes on from where it stood: 3 frames were left, the frame that came back used none.
  log.clear();
  // The count goes 3, 2, 1 over these two frames without a sound and reaches 0 in the third.
  for (int i = 0; i < 2; ++i) world->frame();
  EXPECT_TRUE(only("timer0:").empty());
  world->frame();
  EXPECT_EQ(only("timer0:"), (Strings{"timer0:a"}));
}

TEST_F(VisitTest, AnyOtherWayOutOfTheVisitEndsTheKeptScene) {
  struct Case {
    const char* how;
    std::function<void(VisitTest&)> leave;
    Strings ends;
  };
  // The visited actors end first and then the kept ones, director first. A start from outside acts
  // at once, while endGame and restartScene need a frame. A restart ends only the visited scene,
  // so rmA stays kept.
  const std::vector<Case> cases = {
      {"the visited scene goes elsewhere", [](VisitTest& t) { t.tap(600, 500); }, {"end:b", "end:c", "end:d", "end:a", "end:m"}},
      {"a scene started from outside", [](VisitTest& t) { t.world->start("rmC"); }, {"end:b", "end:c", "end:d", "end:a", "end:m"}},
      {"the game ends", [](VisitTest& t) { t.world->endGame(); t.world->frame(); }, {"end:b", "end:c", "end:d", "end:a", "end:m"}},
      {"the visited scene restarts", [](VisitTest& t) { t.world->restartScene(); t.world->frame(); }, {"end:b", "end:c"}},
  };
  for (const Case& c : cases) {
    // A new World for each case, so no way of leaving can affect the next.
    begin("rmA");
    tap(100, 100);
    ASSERT_EQ(world->keptSceneName(), "rmA") << c.how;
    log.clear();
    c.leave(*this);
    EXPECT_EQ(only("end:"), c.ends) << c.how;
    EXPECT_TRUE(only("resume:").empty()) << c.how;
    // Two end events mean that only rmB ended, which is the restart case, and there rmA must still
    // be waiting.
    EXPECT_EQ(world->keptSceneName(), c.ends.size() == 2 ? "rmA" : "") << c.how;
  }
}

}  // namespace
}  // namespace korvane
