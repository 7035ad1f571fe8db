// Scripted play through the real game binary: the commands, their errors, and a first road
// from a new game to level 2 with the save file checked after each step.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

#include "support/test_game.h"

namespace korvane {
namespace {

using testing::TempDir;

// What one run left behind: its exit code, or -1 when it did not end by exiting, and its two
// output streams kept apart, so that a test can compare error text without the state lines mixed
// in.
struct GameRun {
  int code;
  std::string out, err;
};

// Runs the game headless on a script; stderr goes to a file so both can be read.
GameRun runGame(const std::string& script, const std::string& saveDir) {
  // The script and the error file get a folder of their own. The save folder belongs to the
  // caller, who can pass it to a second run to carry on from the record the first one left.
  TempDir tmp;
  std::string scriptFile = tmp.path() + "/play.txt", errFile = tmp.path() + "/err.txt";
  // The unnamed stream closes at the end of this statement, so the script is fully on disk before
  // the game opens it.
  std::ofstream(scriptFile) << script;
  // popen hands back standard output only, hence the redirect of stderr to a file. The single
  // quotes keep a path with spaces in one piece, so no path may contain a single quote.
  std::string cmd = std::string(KORVANE_BINARY) + " --headless --save-dir '" + saveDir + "' --script '" + scriptFile +
                    "' 2>'" + errFile + "'";
  GameRun r{};
  FILE* p = popen(cmd.c_str(), "r");
  std::array<char, 4096> buf{};
  while (std::fgets(buf.data(), buf.size(), p)) r.out += buf.data();
  // Waits for the game to end, so the error file is complete when it is read below. Output was
  // drained first, because a game blocked on a full pipe would never finish.
  int status = pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream e(errFile);
  std::stringstream ss;
  ss << e.rdbuf();
  r.err = ss.str();
  return r;
}

// The save record exactly as written, or an empty string if the game made no file.
std::string iniOf(const std::string& dir) {
  std::ifstream in(dir + "/Korvane.ini");
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(Script, BadLinesStopWithExitCodeTwoAndTheLine) {
  struct Case {
    const char* script;
    const char* err;
  } cases[] = {
      {"frames 1\njump 3\n", "script:2: unknown command 'jump'\n"},
      {"goto rmNowhere\n", "script:1: unknown scene 'rmNowhere'\n"},
      {"tap objNoSuchThing\n", "script:1: unknown actor type 'objNoSuchThing'\n"},
      {"# a comment\n\ntap objSafe\n", "script:3: no live actor objSafe in scene rm000_Start_Screen\n"},
      {"frames many\n", "script:1: N must be a number, not 'many'\n"},
      {"key Tab\n", "script:1: key takes one character, or Enter, Escape, Backspace, Delete; not 'Tab'\n"},
      {"clock 25:00\n", "script:1: clock takes HH:MM, not '25:00'\n"},
  };
  for (const Case& c : cases) {
    TempDir save;
    GameRun r = runGame(c.script, save.path());
    EXPECT_EQ(r.code, 2) << c.script;
    EXPECT_EQ(r.err, c.err) << c.script;
  }
}

// Level 5 entered with Continue, its keypad opened and the code half typed: what each kind of
// expect line sees, and how a failed one stops the run.
TEST(Script, ExpectLinesCheckWhatWasPlayedAndStopWithExitCodeOne) {
  const std::string road =
      "frames 2\nsave CurrentLevel=5\nsave LevelOpen5=1\ntap objContinue\n"
      "expect scene rm05\nexpect door closed\nexpect save NewGame=0\nexpect save LevelOpen5=1.0\n"
      "expect visible objSafe yes\nexpect picture objSafeDoor sprSafeDoorClose\nexpect count objSafe 1\n"
      "expect text \"20\"\ntap objSafeDoor\nexpect star red\nkey 2\nexpect star yellow\n"
      "key Escape\nexpect save CurrentCode=\"C       2\"\n";
  // Code 1 stands for a well-formed expectation that was not met, code 2 for a line that cannot be
  // carried out as written.
  struct Case {
    const char* tail;  // the last line, played after the road
    int code;
    const char* err;
  } cases[] = {
      {"", 0, ""},
      {"expect scene rm06\n", 1, "expected scene rm06, got scene rm05"},
      {"expect door open\n", 1, "expected door open, got door closed"},
      {"expect save NewGame=0\n", 1, "expected save NewGame=0, got 1"},
      {"expect save Nothing=1\n", 1, "expected save Nothing=1, got nothing"},
      {"expect save CurrentCode=\"x\"\n", 1, "expected save CurrentCode=\"x\", got \"C       2\""},
      {"expect text \"21\"\n", 1, "expected text \"21\", got only \"0\", \"10\""},
      {"expect visible objSafe no\n", 1, "expected objSafe hidden, got objSafe visible"},
      {"expect picture objSafeDoor sprSafeDoorOpen\n", 1,
       "expected objSafeDoor showing sprSafeDoorOpen, got objSafeDoor showing sprSafeDoorClose"},
      {"expect count objSafe 2\n", 1, "expected 2 of objSafe, got 1 of objSafe"},
      {"expect star green\n", 1, "expected star green, got no star"},
      {"expect door ajar\n", 2, "expect door takes open or closed"},
      {"expect colour red\n", 2, "expect takes scene, door, save"},
      {"expect count objNope 1\n", 2, "unknown actor type 'objNope'"},
      {"expect count objSafe many\n", 2, "N must be a number, not 'many'"},
      {"expect count objSafe 1.5\n", 2, "N must be a whole number, not '1.5'"},
      {"expect text \"open\n", 2, "a quoted text is not closed"},
  };
  for (const Case& c : cases) {
    TempDir save;
    GameRun r = runGame(road + c.tail, save.path());
    EXPECT_EQ(r.code, c.code) << c.tail << r.err;
    if (c.code != 0) {
      EXPECT_EQ(r.err.rfind("script:19: ", 0), 0u) << r.err;
      // Only a part is looked for, since some cases give just the start or the middle of a
      // message.
      EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    }
  }
}

TEST(Script, StateDescribesTheSceneAsJson) {
  TempDir save;
  // Each state command prints one line of JSON, so the two are read back with two getline calls.
  // The one tap and the one hold must add up to 2 taps and 2 releases: a hold also presses and
  // lets go.
  GameRun r = runGame("seed 3\nframes 2\nstate\ngoto rmDemo\ntap objDemoCounter\nhold objDemoCounter 3\nkey 7\nstate\n",
                  save.path());
  ASSERT_EQ(r.code, 0) << r.err;
  std::istringstream lines(r.out);
  std::string first, second;
  std::getline(lines, first);
  std::getline(lines, second);
  auto a = nlohmann::json::parse(first);
  EXPECT_EQ(a["scene"], "rm000_Start_Screen");
  EXPECT_EQ(a["frame"], 2);
  EXPECT_EQ(a["level"], 1);
  EXPECT_EQ(a["backdrop"], "sprStartBack");
  // The actor may stand anywhere in the list; the test does not fix the order.
  bool sawNewGame = false;
  for (auto& actor : a["actors"]) sawNewGame |= actor["type"] == "objStartNewGame";
  EXPECT_TRUE(sawNewGame);
  auto b = nlohmann::json::parse(second);
  EXPECT_EQ(b["scene"], "rmDemo");
  bool counted = false;
  for (auto& t : b["texts"])
    if (t["text"].get<std::string>().rfind("taps 2  releases 2  holds 4#keys 7", 0) == 0) counted = true;
  EXPECT_TRUE(counted) << second;
  EXPECT_FALSE(b.contains("kept"));
}

TEST(Script, StateOnTheKeypadNamesTheLevelWaitingUnderIt) {
  TempDir save;
  // The expect line stops the run with a non-zero code if the tap did not open the keypad, so the
  // failure shows at the exit code and not later in the JSON.
  GameRun r = runGame("tap objStartNewGame\ntap objSafeDoor\nexpect scene rmKeyPad\nstate\nkey Escape\nstate\n", save.path());
  ASSERT_EQ(r.code, 0) << r.err;
  std::istringstream lines(r.out);
  std::string first, second;
  std::getline(lines, first);
  std::getline(lines, second);
  auto a = nlohmann::json::parse(first), b = nlohmann::json::parse(second);
  EXPECT_EQ(a["scene"], "rmKeyPad");
  EXPECT_EQ(a["kept"], "rm01");
  EXPECT_EQ(b["scene"], "rm01");
  EXPECT_FALSE(b.contains("kept"));
}

TEST(Script, ShotWritesAPng) {
  TempDir save;
  std::string png = save.path() + "/start.png";
  GameRun r = runGame("frames 1\nshot " + png + "\n", save.path());
  ASSERT_EQ(r.code, 0) << r.err;
  std::ifstream in(png, std::ios::binary);
  // Zero-filled, so a missing or short file compares unequal instead of reading stray bytes.
  char sig[8] = {};
  in.read(sig, 8);
  // A PNG file begins with one non-text byte, then these three letters.
  EXPECT_EQ(std::string(sig + 1, 3), "PNG");
}

// New game, level 1 with its frame, home, continue: the save file after each step.
TEST(Walk, NewGameHomeContinueKeepsTheRecordExact) {
  // Both runs share this folder, so the second process knows the first one's progress only through
  // the file. The record is compared as whole text, which pins the order of its keys as well as
  // their values.
  TempDir save;
  GameRun r = runGame("tap objStartNewGame\n", save.path());
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(iniOf(save.path()),
            "[GameData]\nCurrentLevel=1\nNewGame=0\nCurrentCode=\"         \"\nLevel2Light=0\n");
  r = runGame("tap objContinue\ntap objHome\ntap objContinue\nstate\n", save.path());
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find("\"scene\":\"rm01\""), std::string::npos);
  // Home wrote nothing; the second entry was a return start (NewGame was 0), which handed the
  // next start back to fresh and cleared Level1.
  EXPECT_EQ(iniOf(save.path()),
            "[GameData]\nCurrentLevel=1\nNewGame=0\nCurrentCode=\"         \"\nLevel2Light=0\nLevel1=0\n");
}

}  // namespace
}  // namespace korvane

namespace korvane {
namespace {

// Runs the game with the given options and returns stdout and stderr together; the exit code is
// dropped. The shell splits args, so a value with spaces needs its own quotes.
std::string output(const std::string& args) {
  std::string out;
  FILE* p = popen((std::string(KORVANE_BINARY) + " " + args + " 2>&1").c_str(), "r");
  std::array<char, 4096> buf{};
  while (std::fgets(buf.data(), buf.size(), p)) out += buf.data();
  pclose(p);
  return out;
}

TEST(CommandLine, AnswersPrintOneRuleALineInEntryOrder) {
  std::string out = output("--answers");
  // Found at position 0, so these two rules must open the list. The searches below start with a
  // line break to match whole lines: "32 green" cannot be found inside a longer level number.
  EXPECT_EQ(out.rfind("1 yellow =2\n1 green =25\n", 0), 0u) << out.substr(0, 80);
  EXPECT_NE(out.find("\n32 green =level32Answer\n"), std::string::npos);
  EXPECT_NE(out.find("\n41 green =code\n"), std::string::npos);
  EXPECT_NE(out.find("\n76 green =1968 or =8961\n"), std::string::npos);
}

TEST(CommandLine, VersionShowsBothBuildSettings) {
  std::string out = output("--version");
  // Only the labels are checked, because the values after them depend on the build.
  EXPECT_NE(out.find("ad-unit identifier: "), std::string::npos);
  EXPECT_NE(out.find("hints page: "), std::string::npos);
}

}  // namespace
}  // namespace korvane
