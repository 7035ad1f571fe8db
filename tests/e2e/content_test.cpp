// All content loads, and every scene starts and draws with nothing missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <tuple>
#include <vector>

#include "core/save_keys.h"
#include "engine/content_error.h"
#include "engine/picture.h"
#include "flow/answer_rules.h"
#include "flow/hints_page.h"
#include "platform/sdl_backend.h"
#include "support/test_game.h"

namespace korvane {
namespace {

TEST(Content, EverySceneStartsAndDrawsWithNothingMissing) {
  testing::TestGame g;
  const auto& scenes = g.app().scenes().all();
  for (int level = 1; level <= kLastLevel; ++level)
    EXPECT_TRUE(scenes.count(levelSceneName(level))) << levelSceneName(level);
  for (const char* flow : {"rm000_Start_Screen", "rmKeyPad", "rmInterLevel", "rmLevelSelect", "rmEnding"})
    EXPECT_TRUE(scenes.count(flow)) << flow;
  // One world goes through all the scenes in turn, so its warnings pile up and are checked once at
  // the end. Two frames are run in each, so that a scene is also seen going on after its first
  // frame.
  for (const auto& [name, def] : scenes) {
    g.world().start(name);
    g.world().frame();
    g.world().frame();
    EXPECT_EQ(g.world().sceneName(), name);
    // Level scenes are told apart by their names alone: "rm" and two more characters, as in rm07.
    // The flow scenes have longer names and no level frame to count.
    if (name.size() == 4 && name.rfind("rm", 0) == 0) {
      EXPECT_EQ(g.world().count("objLevelDirector"), 1) << name;
      EXPECT_EQ(g.world().count("objSafe"), 1) << name;
    }
  }
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(g.world().warnings().empty()) << g.world().warnings().front();
}

std::string answersFile() { return std::string(KORVANE_CONTENT_DIR) + "/answers.txt"; }

// Gives the place to blame in a failure message as FILE:LINE, or says that the level has no entry,
// in which case there is no line to name.
std::string where(const AnswerTable& table, int level) {
  const AnswerEntry* e = table.find(level);
  return e ? answersFile() + ":" + std::to_string(e->line) : answersFile() + ": no entry for level " + std::to_string(level);
}

// Every level has its walkthrough, and its entry its two hints and the way (the loader already
// refuses a way without two hints before it). A missing one fails, naming the level.
TEST(Content, EveryLevelHasItsHintsItsWayAndItsWalkthrough) {
  AnswerTable table = loadAnswerTable(answersFile());
  for (int n = 1; n <= kLastLevel; ++n) {
    const std::string walkthrough = std::string(KORVANE_TESTS_DIR) + "/e2e/levels/" + levelSceneName(n) + ".txt";
    EXPECT_TRUE(std::filesystem::exists(walkthrough)) << "level " << n << " has no walkthrough " << walkthrough;
    // The null test comes first because find gives no entry for a level the table lacks; such a
    // level fails here with a message instead of crashing the run.
    const AnswerEntry* e = table.find(n);
    EXPECT_TRUE(e && e->finished()) << where(table, n) << ": level " << n
                                    << " has no hints and way (two hint: lines and a way: line)";
  }
}

// The shipped hints page is the one the level entries make; the first line that differs is
// named with the level entry it belongs to.
TEST(Content, HintsPageIsInStepWithTheLevelEntries) {
  AnswerTable table = loadAnswerTable(answersFile());
  const std::string page = std::string(KORVANE_CONTENT_DIR) + "/hints.html";
  // Read in binary so that the comparison is byte for byte, line endings included.
  std::ifstream in(page, std::ios::binary);
  std::stringstream shipped;
  shipped << in.rdbuf();
  const std::string made = hintsPage(table);
  // The whole texts decide whether the test passes. What follows only looks for the place to name
  // in the failure.
  if (shipped.str() == made) return;
  std::istringstream a(shipped.str()), b(made);
  std::string la, lb;
  int line = 0, level = 0;
  while (true) {
    ++line;
    bool moreA = static_cast<bool>(std::getline(a, la)), moreB = static_cast<bool>(std::getline(b, lb));
    // Remembers the latest level heading passed in the page just made. The 9 skips the characters
    // of id="level, so id="level12" gives 12, with atoi stopping at the closing quote. It stays 0
    // before the first heading, and the message then names no entry.
    if (auto id = lb.find("id=\"level"); id != std::string::npos) level = std::atoi(lb.c_str() + id + 9);
    // Stops at the first differing line, or where either page ends. The loop therefore ends even
    // when one page is merely the beginning of the other.
    if (!moreA || !moreB || la != lb) break;
  }
  ADD_FAILURE() << page << ":" << line << ": out of step with the level entries"
                << (level ? " (near " + where(table, level) + ")" : std::string()) << "; run `make hints`\n  shipped: "
                << la << "\n  made:    " << lb;
}

// Every entry says how its level is built: its steps and its tricks (the loader holds the
// tricks to the fixed list).
TEST(Content, EveryLevelHasItsStepsAndTricks) {
  AnswerTable table = loadAnswerTable(answersFile());
  for (int n = 1; n <= kLastLevel; ++n) {
    const AnswerEntry* e = table.find(n);
    // A line number of 0 means the entry has no such line.
    EXPECT_TRUE(e && e->stepsLine != 0) << where(table, n) << ": level " << n << " has no steps: line";
    EXPECT_TRUE(e && e->tricksLine != 0) << where(table, n) << ": level " << n << " has no tricks: line";
  }
}

// The difficulty curve: each act's least number of steps over its picture levels, the tap-hidden
// clues of act two, and over the picture levels 16 to 89 no main trick used more than four times
// and no two neighbouring picture levels (puzzle levels between them skipped) with the same one.
struct Act {
  // Both ends belong to the act, and leastSteps holds for each picture level in it; puzzle levels
  // are exempt.
  int first, last, leastSteps;
  const char* name;
  bool eachHiddenAndDecoy = false;  // every picture level hides a part of its clue behind a tap and has a decoy
};
// The acts follow each other without a gap or overlap from level 1 to 90. curveFaults knows act
// two by its first level, 16, so moving that start means changing the test there too.
constexpr Act kActs[] = {
    {1, 15, 1, "act one"}, {16, 34, 2, "act two"}, {35, 59, 3, "act three"}, {60, 90, 3, "act four", true}};
constexpr int kLeastHiddenInActTwo = 5;
constexpr int kMostUsesOfAMainTrick = 4;
// Level 90 lies outside this range, so it may repeat the main trick of level 89 or add one more
// use of a trick.
constexpr int kFirstVaried = 16, kLastVaried = 89;

// The levels 1 to kReworkedThrough follow the curve; the rules are checked on the acts wholly
// inside that range and on its picture levels from 16 on.
constexpr int kReworkedThrough = 90;

// The first trick is the main one and alone decides: "puzzle, shape" is a puzzle level, "shape,
// puzzle" a picture level. An entry without tricks counts as a picture level, so callers must not
// take front() on the strength of this answer.
bool pictureLevel(const AnswerEntry& e) {
  return e.tricks.empty() || e.tricks.front() != "puzzle";
}

// Every rule the entries of levels 1..through break, each as "FILE:LINE: what is wrong".
std::vector<std::string> curveFaults(const AnswerTable& table, const std::string& file, int through) {
  // Filled in two passes, first act by act and then over the main tricks. The cases below compare
  // the whole list, so the order of the checks is part of what they expect.
  std::vector<std::string> faults;
  auto at = [&](int line, const std::string& what) {
    faults.push_back(file + ":" + std::to_string(line) + ": " + what);
  };
  for (const Act& act : kActs) {
    // An act counts only when its last level is in range. With through = 20 act two is left out
    // here, though its levels 16 to 20 still go through the main trick rules below.
    if (act.last > through) continue;
    int hidden = 0, seen = 0;
    for (int n = act.first; n <= act.last; ++n) {
      const AnswerEntry* e = table.find(n);
      // Levels without an entry are passed over in silence, which lets the small tables of the
      // tests list just the levels they need. Missing entries in the real table are caught by the
      // tests above.
      if (!e || !pictureLevel(*e)) continue;
      ++seen;
      const bool hides = std::find(e->tricks.begin(), e->tricks.end(), "hidden") != e->tricks.end();
      if (hides) ++hidden;
      // An entry without a tricks line is blamed at its own first line, so a fault always has a
      // line to point to.
      const int tricksLine = e->tricksLine ? e->tricksLine : e->line;
      if (act.eachHiddenAndDecoy && !hides)
        at(tricksLine, "level " + std::to_string(n) + " hides no part of its clue behind a tap; " + act.name +
                           " asks it of every level");
      if (act.eachHiddenAndDecoy && std::find(e->tricks.begin(), e->tricks.end(), "decoy") == e->tricks.end())
        at(tricksLine, "level " + std::to_string(n) + " has no decoy; " + act.name + " asks one of every level");
      if (static_cast<int>(e->steps.size()) < act.leastSteps)
        at(e->stepsLine ? e->stepsLine : e->line, "level " + std::to_string(n) + " takes " +
                                                      std::to_string(e->steps.size()) + " steps; " + act.name +
                                                      " asks for at least " + std::to_string(act.leastSteps));
    }
    // Counted over the whole act, so it can be judged only after the inner loop. With no picture
    // level of act two in the table there is nothing to judge, and a table holding only act three
    // gets no fault here.
    if (act.first == 16 && seen > 0 && hidden < kLeastHiddenInActTwo) {
      const AnswerEntry* first = table.find(act.first);
      at(first ? first->line : 0, std::string(act.name) + " hides part of the clue behind a tap in " +
                                      std::to_string(hidden) + " picture levels; it needs at least " +
                                      std::to_string(kLeastHiddenInActTwo));
    }
  }
  std::map<std::string, std::vector<int>> uses;
  const AnswerEntry* previous = nullptr;
  for (int n = kFirstVaried; n <= std::min(through, kLastVaried); ++n) {
    const AnswerEntry* e = table.find(n);
    // The check for empty tricks is needed besides pictureLevel, which lets such entries through;
    // front() on them would be undefined.
    if (!e || !pictureLevel(*e) || e->tricks.empty()) continue;
    const std::string& main = e->tricks.front();
    std::vector<int>& levels = uses[main];
    levels.push_back(n);
    // Equal to, not greater than, the limit plus one: the fault is reported once, at the fifth
    // use, with the five levels so far. A sixth use adds no second message.
    if (static_cast<int>(levels.size()) == kMostUsesOfAMainTrick + 1) {
      std::string list;
      for (int l : levels) list += (list.empty() ? "" : ", ") + std::to_string(l);
      at(e->tricksLine, "'" + main + "' is the main trick of more than " + std::to_string(kMostUsesOfAMainTrick) +
                            " picture levels (" + list + ")");
    }
    // `previous` is the last picture level seen, however far back. With 16 "sum", 17 "puzzle" and
    // 18 "sum", level 17 was skipped above, so 18 is compared with 16 and blamed.
    if (previous && previous->tricks.front() == main)
      at(e->tricksLine, "level " + std::to_string(n) + " has the main trick '" + main +
                            "' of its neighbouring picture level " + std::to_string(previous->level));
    previous = e;
  }
  return faults;
}

// A small table: `levels` gives each level's steps (as many as asked) and its tricks line.
AnswerTable curveFixture(const std::vector<std::tuple<int, int, std::string>>& levels) {
  std::string text;
  for (const auto& [n, steps, tricks] : levels) {
    text += "level " + std::to_string(n) + "\nclue: c\nsteps: s";
    // The first step is already written, so this adds the rest: 3 steps give "s | s | s".
    for (int i = 1; i < steps; ++i) text += " | s";
    text += "\ntricks: " + tricks + "\ngreen =1\n";
  }
  return parseAnswerTable(text, "t.txt");
}

TEST(Content, CurveRulesNameTheLineThatBreaksThem) {
  // Act two in order: five hidden clues, two steps each, main tricks varied; a puzzle level
  // between two levels of one main trick does not make them neighbours' equals.
  std::vector<std::tuple<int, int, std::string>> good = {{1, 1, "read"},
                                                         {2, 1, "read"},
                                                         {16, 2, "which, hidden"},
                                                         {17, 1, "puzzle, shape"},
                                                         {18, 2, "letters, hidden"},
                                                         {19, 2, "count, hidden"},
                                                         {20, 2, "sum, which"},
                                                         {21, 2, "question, hidden"},
                                                         {23, 2, "dial, hidden"},
                                                         {24, 2, "sum"}};
  // Breaks no rule: the hidden clues of 16, 18, 19, 21 and 23 make the five needed, and 17 may
  // have one step because it is a puzzle level. The two "sum" levels, 20 and 24, have others
  // between them.
  EXPECT_EQ(curveFaults(curveFixture(good), "t.txt", 34), std::vector<std::string>{});

  struct Case {
    const char* what;
    std::vector<std::tuple<int, int, std::string>> levels;
    int through;
    std::vector<std::string> faults;
  };
  const Case cases[] = {
      {"one step in act two",
       {{16, 1, "read, hidden"},
        {18, 2, "sum, hidden"},
        {19, 2, "count, hidden"},
        {20, 2, "dial, hidden"},
        {21, 3, "date, hidden"}},
       34,
       {"t.txt:3: level 16 takes 1 steps; act two asks for at least 2"}},
      {"four hidden clues in act two",
       {{16, 2, "read, hidden"},
        {18, 2, "sum, hidden"},
        {19, 2, "count, hidden"},
        {20, 2, "dial, hidden"},
        {22, 1, "puzzle, hidden"},
        {21, 3, "date"}},
       34,
       {"t.txt:1: act two hides part of the clue behind a tap in 4 picture levels; it needs at least 5"}},
      {"two steps in act three",
       {{35, 3, "read, decoy"}, {36, 2, "count, decoy"}},
       59,
       {"t.txt:8: level 36 takes 2 steps; act three asks for at least 3"}},
      {"neighbours with one main trick, a puzzle level between",
       {{16, 2, "sum"}, {17, 1, "puzzle"}, {18, 2, "sum, read"}},
       20,
       {"t.txt:14: level 18 has the main trick 'sum' of its neighbouring picture level 16"}},
      {"a fifth use of a main trick",
       {{16, 2, "sum"},
        {18, 2, "read"},
        {20, 2, "sum"},
        {40, 3, "read"},
        {60, 3, "sum, hidden, decoy"},
        {70, 3, "read, hidden, decoy"},
        {80, 3, "sum, hidden, decoy"},
        {88, 3, "read, hidden, decoy"},
        {89, 3, "sum, hidden, decoy"},
        {90, 3, "sum, hidden, decoy"}},
       90,
       {"t.txt:1: act two hides part of the clue behind a tap in 0 picture levels; it needs at least 5",
        "t.txt:44: 'sum' is the main trick of more than 4 picture levels (16, 20, 60, 80, 89)"}},
      {"act four: a level with nothing hidden, one without a decoy and with too few steps",
       {{60, 3, "sum, hidden, decoy"}, {61, 3, "date, decoy"}, {62, 1, "puzzle, time"}, {63, 2, "roman, hidden"}},
       90,
       {"t.txt:9: level 61 hides no part of its clue behind a tap; act four asks it of every level",
        "t.txt:19: level 63 has no decoy; act four asks one of every level",
        "t.txt:18: level 63 takes 2 steps; act four asks for at least 3"}},
      {"acts and levels beyond the reworked range are left alone",
       {{15, 2, "read"}, {16, 1, "read"}, {18, 1, "read"}},
       15,
       {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> faults = curveFaults(curveFixture(c.levels), "t.txt", c.through);
    EXPECT_EQ(faults, c.faults) << c.what;
  }
}

TEST(Content, ReworkedLevelsFollowTheCurve) {
  AnswerTable table = loadAnswerTable(answersFile());
  // Adds a failure for each fault, so one run lists everything there is to mend.
  for (const std::string& fault : curveFaults(table, answersFile(), kReworkedThrough)) ADD_FAILURE() << fault;
}

// A content folder like the game's, every file a link to the real one, but for what a case changes.
class ContentCopy {
 public:
  // Makes real folders and links only the files in them, so that a case can remove or replace a
  // file without touching the game's own content. Only one level of folders is opened up; anything
  // deeper would be linked as a whole.
  ContentCopy() {
    namespace fs = std::filesystem;
    const fs::path real(KORVANE_CONTENT_DIR);
    for (const auto& top : fs::directory_iterator(real)) {
      if (top.is_directory()) {
        fs::create_directory(root() / top.path().filename());
        for (const auto& f : fs::directory_iterator(top.path()))
          fs::create_symlink(f.path(), root() / top.path().filename() / f.path().filename());
      } else {
        fs::create_symlink(top.path(), root() / top.path().filename());
      }
    }
  }
  std::filesystem::path root() const { return std::filesystem::path(dir_.path()); }
  // Replaces one file (a path inside the folder) with this text; "" with no text removes it.
  void put(const std::string& file, const std::string& text) {
    // The link has to go first: opening it for writing would follow it and overwrite the real
    // content file. Removing a path that does not exist is no error, so this also adds new files
    // such as sprBad.svg.
    std::filesystem::remove(root() / file);
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the game loads.
    std::ofstream(root() / file, std::ios::binary) << text;
  }
  void remove(const std::string& file) { std::filesystem::remove(root() / file); }
  void folderInPlaceOf(const std::string& file) {
    remove(file);
    // Creates the folder under the file's name and another inside it, so what stands in the file's
    // place is a folder that is not empty.
    std::filesystem::create_directories(root() / file / "inside");
  }

 private:
  testing::TempDir dir_;
};

// Content that is broken, or legal but unreasonable, stops loading with the file (and line)
// to blame; nothing is found only later at run time.
TEST(Content, BrokenContentStopsTheGameAtLoadNamingTheFile) {
  struct Case {
    const char* what;
    std::function<void(ContentCopy&)> damage;
    const char* where;  // the end of the path and the line in the message
    const char* message;
  };
  // The root tag is left open so that each case can give its own size attributes, good or bad.
  const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" ";
  auto body = [](const std::string& inside) { return "width=\"10\" height=\"10\">\n" + inside + "\n</svg>\n"; };
  const Case cases[] = {
      {"a level scene missing", [](ContentCopy& c) { c.remove("scenes/rm37.scene"); }, "rm37.scene:0:", "missing"},
      {"the keypad missing", [](ContentCopy& c) { c.remove("scenes/rmKeyPad.scene"); }, "rmKeyPad.scene:0:", "missing"},
      {"the start screen missing", [](ContentCopy& c) { c.remove("scenes/rm000_Start_Screen.scene"); },
       "rm000_Start_Screen.scene:0:", "missing"},
      {"an empty answer table", [](ContentCopy& c) { c.put("answers.txt", "# nothing yet\n"); }, "answers.txt:",
       "no entries"},
      {"a folder for the answer table", [](ContentCopy& c) { c.folderInPlaceOf("answers.txt"); }, "answers.txt:0:",
       "not a file"},
      {"a folder for the praise list", [](ContentCopy& c) { c.folderInPlaceOf("praise.txt"); }, "praise.txt:0:",
       "not a file"},
      {"a folder for a scene", [](ContentCopy& c) { c.folderInPlaceOf("scenes/rm40.scene"); }, "rm40.scene:0:",
       "not a scene file"},
      {"an endless picture",
       [&](ContentCopy& c) { c.put("pictures/sprBad.svg", svg + "width=\"inf\" height=\"10\"></svg>"); },
       "sprBad.svg:1:", "positive width and height"},
      {"a picture without a size",
       [&](ContentCopy& c) { c.put("pictures/sprBad.svg", svg + "width=\"nan\" height=\"nan\"></svg>"); },
       "sprBad.svg:1:", "positive width and height"},
      {"a huge picture",
       [&](ContentCopy& c) { c.put("pictures/sprBad.svg", svg + "width=\"9000\" height=\"10\"></svg>"); },
       "sprBad.svg:1:", "at most 8192"},
      {"a level button beyond any level",
       [](ContentCopy& c) {
         // The button stands on the second line of the scene, after its size, which gives the :2:
         // expected below.
         c.put("scenes/rmLevelSelect.scene", "size 800 600\nobjLevelButton 10 10 lev=1e308\n");
       },
       "rmLevelSelect.scene:2:", "'lev' must be from 1 to 100, not 1e308"},
      {"a huge scene", [](ContentCopy& c) { c.put("scenes/rm41.scene", "size 5000 5000\nobjLevelDirector 0 0\n"); },
       "rm41.scene:1:", "at most 4096"},
      {"an empty level scene", [](ContentCopy& c) { c.put("scenes/rm05.scene", ""); }, "rm05.scene:1:",
       "places the level frame"},
      {"a picture only the code names", [](ContentCopy& c) { c.remove("pictures/sprSafeDoorOpen.svg"); }, ".cpp:",
       "the code names the picture 'sprSafeDoorOpen', but"},
      {"a broken font", [](ContentCopy& c) { c.put("fonts/DejaVuSans.ttf", "not a font at all"); }, "fonts.txt:2:",
       "'DejaVuSans.ttf' is not a font that can be read"},
      {"text in a picture", [&](ContentCopy& c) { c.put("pictures/sprBad.svg", svg + body("<text>25</text>")); },
       "sprBad.svg:2:", "<text> is not drawn"},
      {"a reused shape", [&](ContentCopy& c) { c.put("pictures/sprBad.svg", svg + body("<use href=\"#a\"/>")); },
       "sprBad.svg:2:", "<use> is not drawn"},
      {"a clip path",
       [&](ContentCopy& c) { c.put("pictures/sprBad.svg", svg + body("<rect width=\"4\" height=\"4\" clip-path=\"url(#c)\"/>")); },
       "sprBad.svg:2:", "clip-path is not drawn"},
      {"a filter", [&](ContentCopy& c) { c.put("pictures/sprBad.svg", svg + body("<filter id=\"f\"></filter>")); },
       "sprBad.svg:2:", "filters are not drawn"},
      {"an rgba colour",
       [&](ContentCopy& c) { c.put("pictures/sprBad.svg", svg + body("<rect fill=\"rgba(0,0,0,0.5)\"/>")); },
       "sprBad.svg:2:", "rgba() is not drawn"},
      {"a colour name", [&](ContentCopy& c) { c.put("pictures/sprBad.svg", svg + body("<rect stroke=\"red\"/>")); },
       "sprBad.svg:2:", "stroke 'red' is not drawn"},
      {"a colour name in a style",
       [&](ContentCopy& c) { c.put("pictures/sprBad.svg", svg + body("<rect style=\"opacity:1; fill: teal\"/>")); },
       "sprBad.svg:2:", "fill 'teal' is not drawn"},
      {"an element not closed", [&](ContentCopy& c) { c.put("pictures/sprBad.svg", svg + body("<g>\n<rect/>")); },
       "sprBad.svg:2:", "the <g> element is not closed"},
      {"elements closed out of order", [&](ContentCopy& c) { c.put("pictures/sprBad.svg", svg + body("<g><defs></g>")); },
       "sprBad.svg:2:", "the <defs> element is not closed before </g>"},
      {"an attribute not quoted", [&](ContentCopy& c) { c.put("pictures/sprBad.svg", svg + body("<rect x=4/>")); },
       "sprBad.svg:2:", "attribute x is not quoted"},
      {"a cut-off picture", [&](ContentCopy& c) { c.put("pictures/sprBad.svg", svg + "width=\"10\" height=\"10\">\n<rect x=\"1"); },
       "sprBad.svg:2:", "attribute x is not closed"},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, so that the damage of one cannot be what stops another.
    ContentCopy content;
    c.damage(content);
    AppOptions o;
    o.contentDir = content.root().string();
    testing::TempDir save;
    o.saveDir = save.path();
    o.headless = true;
    try {
      // Nearly all the damage has to show here, in the constructor; the broken font shows only
      // with the painter on the next line. Both stay inside the try so that either may report it.
      GameApp app(o);
      Screenshooter painter(app.contentDir() + "/fonts", 80, 60);  // the fonts load with the first painter
      ADD_FAILURE() << c.what << ": the game loaded";
    } catch (const ContentError& e) {
      // Only a ContentError is accepted. The path and line are checked apart from the wording, and
      // the temporary folder in front of them is left out of the comparison.
      std::string m = e.what();
      EXPECT_NE(m.find(c.where), std::string::npos) << c.what << ": " << m;
      EXPECT_NE(m.find(c.message), std::string::npos) << c.what << ": " << m;
    }
  }
}

// The browser's start reads the first scene alone, and the others after its first frame: a broken
// one is then reported as the desktop's load reports it, and the first scene, in play meanwhile,
// is left as it was.
TEST(Content, TheOtherScenesReadAfterTheFirstReportABrokenOneAsAtLoad) {
  ContentCopy content;
  // An empty scene file is broken because a level must place the level frame. It is the same
  // damage as in the table above, so the same message can be expected.
  content.put("scenes/rm05.scene", "");
  AppOptions o;
  o.contentDir = content.root().string();
  testing::TempDir save;
  o.saveDir = save.path();
  o.headless = true;
  GameApp app(o, GameApp::ContentOnly{});
  app.openSave();
  // Proves that this way of starting has read one scene and not yet met the broken one.
  ASSERT_EQ(app.scenes().all().size(), 1u);
  const SceneDef* first = app.scenes().find(kFirstScene);
  ASSERT_NE(first, nullptr);
  // The address of the placements is kept as well as that of the scene: it would change if the
  // scene were read again into the same object, which the scene's own address would not show.
  const Placement* firstActor = first->actors.data();
  // The first scene is put in play before the others are read, as in the browser, where the world
  // goes on using it.
  app.world().start(kFirstScene);
  app.world().frame();
  try {
    app.readOtherScenes();
    ADD_FAILURE() << "the broken scene was read";
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("rm05.scene:1:"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("places the level frame"), std::string::npos) << e.what();
  }
  EXPECT_EQ(app.scenes().find(kFirstScene), first);
  EXPECT_EQ(first->actors.data(), firstActor);
  // The last level's scene is there although rm05, earlier in number, was refused: one broken
  // scene does not keep the others out.
  EXPECT_TRUE(app.scenes().find(levelSceneName(kLastLevel)));
}

// A picture's root element is found after any prologue, however long its comments.
TEST(Content, APictureAfterALongPrologueLoads) {
  // The comment holds 20000 characters, an x and 19999 dashes, and then a false <svg> tag of size
  // 1 by 1. A reader that took the first tag it met would give 1 instead of 40, and one that
  // looked only at the beginning of the file would find no root.
  const std::string svg = "<?xml version=\"1.0\"?>\n<!-- " + std::string(20000, '-').replace(0, 1, "x") +
                          " <svg width=\"1\" height=\"1\"> -->\n<!DOCTYPE svg>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"30\" "
                          "data-origin=\"20 15\"></svg>\n";
  PictureInfo p = parsePictureHeader(svg, "sprLong", "sprLong.svg");
  EXPECT_EQ(p.width, 40);
  EXPECT_EQ(p.height, 30);
  EXPECT_EQ(p.originX, 20);
}

// The browser build's picture index reads back as the very book the folder gave, and a damaged
// index line is named by its file and line.
TEST(Content, ThePictureIndexReadsBackAsTheFolder) {
  const std::string folder = std::string(KORVANE_CONTENT_DIR) + "/pictures";
  PictureBook book;
  book.loadFolder(folder);
  testing::TempDir dir;
  const std::string file = dir.path() + "/pictures.index";
  // Each call replaces the whole index file and closes it at once, so it can be loaded on the next
  // line.
  auto write = [&](const std::string& text) { std::ofstream(file, std::ios::binary) << text; };
  write(pictureIndex(book));
  PictureBook read;
  // The index lines hold a name, a size and an origin but no path, so the folder is given too; the
  // file paths compared below depend on it.
  read.loadIndex(file, folder);
  // Equal sizes, together with every name of the folder's book being found below, mean that the
  // index holds no picture too many and none too few.
  ASSERT_EQ(read.all().size(), book.all().size());
  for (const auto& [name, p] : book.all()) {
    const PictureInfo* q = read.find(name);
    ASSERT_NE(q, nullptr) << name;
    EXPECT_EQ(q->file, p.file);
    EXPECT_EQ(q->width, p.width);
    EXPECT_EQ(q->height, p.height);
    EXPECT_EQ(q->originX, p.originX);
    EXPECT_EQ(q->originY, p.originY);
  }
  // In turn: too few numbers, a word too many, a negative width and an origin that is not a
  // number.
  for (const char* bad : {"sprA 10\n", "sprA 10 10 0 0 extra\n", "sprA -4 10 0 0\n", "sprA 10 10 nan 0\n"}) {
    write(std::string("# pictures\nsprOk 4 4 0 0\n") + bad);
    PictureBook broken;
    try {
      broken.loadIndex(file, folder);
      ADD_FAILURE() << bad << ": the index loaded";
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find("pictures.index:3:"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace korvane
