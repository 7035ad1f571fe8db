/*
 * Checks the answer table that turns what a keypad shows into red, yellow or green. Small tables
 * written in the test cover parsing, verdicts and the place and wording of each fault. The game's
 * own answers.txt is then loaded once for a group of tests that check its levels, code shapes and
 * ranges and try each fixed code on its level. Codes made at run time for levels 32 and 41 are
 * passed in by a local helper, so no puzzle has to be played.
 */
#include "flow/answer_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content_error.h"
#include "core/level_book.h"
#include "engine/actor.h"
#include "flow/game_content.h"
#include "levels/numbers/animal_code.h"
#include "levels/numbers/colour_bulbs.h"

#ifndef KORVANE_CONTENT_DIR
// A relative fallback: it finds the content only when the tests run from the directory that holds
// it, so a build normally defines the path itself.
#define KORVANE_CONTENT_DIR "content"
#endif

namespace korvane {
namespace {

// What the keypad shows: digits flush right in eight characters.
std::string onDisplay(const std::string& digits) {
  // The size is unsigned, so 8 minus a longer size would wrap to a huge count; the check gives no
  // padding instead. For example, "52" becomes six blanks and 52.
  return std::string(digits.size() < 8 ? 8 - digits.size() : 0, ' ') + digits;
}

// The run-time values before the level-32 and level-41 puzzles have made a code.
const char* const kNoAnimalCode = "33333333333";
// Negative, while a typed number is made of digits alone, so nothing typed on level 41 can match
// it.
constexpr double kNoBulbCode = -99;

// The level work of the game's modules that make run-time codes.
const LevelBook& gameLevels() {
  // Built on the first call and shared by later ones. The register functions want an actor type
  // list as well, but it is needed just while they run.
  static const LevelBook book = [] {
    LevelBook b;
    ActorTypes types;
    registerAnimalCode(types, b);
    registerColourBulbs(types, b);
    return b;
  }();
  return book;
}

// The verdict with the run-time codes as the level-32 and level-41 modules hand them over.
std::string answerVerdict(const AnswerTable& table, int level, std::string_view display,
                          std::string level32Answer, double code) {
  // The qualified name picks the function under test, which korvane itself declares, and not this
  // helper of the same name. The lambda is asked for a run-time code by the name written in the
  // table; nullopt means that no such code exists.
  return korvane::answerVerdict(table, level, display, [&](std::string_view name) -> std::optional<std::string> {
    if (name == "level32Answer") return level32Answer;
    // The bulb code is a double and is compared as text, so 14760 matches a typed 14760 while
    // 14760.5 does not.
    if (name == "code") return bulbCodeText(code);
    return std::nullopt;
  });
}

// Rules are tried from top to bottom and the last match decides. On level 3, 52 first matches the
// yellow range and then the green rule, so it ends green; level 12 has the two the other way
// round, so 42 ends yellow. Levels may come in any order, but each needs a clue or the parser
// refuses the table.
const char* const kSmallTable =
    "# a small table\n"
    "level 3\n"
    "clue: mirror writing\n"
    "yellow =5 or =25\n"
    "yellow [50,60)\n"
    "green =52\n"
    "\n"
    "level 8\n"
    "clue: blackboard sum\n"
    "yellow [360,369]\n"
    "green =363\n"
    "level 32\n"
    "clue: animals\n"
    "green =level32Answer\n"
    "level 41\n"
    "clue: bulbs\n"
    "green =code\n"
    "level 76\n"
    "clue: a card read from both sides\n"
    "green =1968 or =8961\n"
    "level 12\n"
    "clue: a code rule that a later yellow overrides\n"
    "green =42\n"
    "yellow [40,50)\n";

// Each case carries both run-time codes, also where its level uses neither, so that a code leaking
// into another level would show.
struct VerdictCase {
  int level;
  const char* display;
  const char* level32Answer;
  double code;
  const char* expected;
};

TEST(AnswerVerdict, FollowsTheRulesInOrder) {
  // All the cases share one table. A display is reduced to its digits without leading zeros before
  // any rule is tried: "x5y2" and "00000052" both become 52, and "    0000" becomes empty, which
  // is red even when the bulb code is 0.
  const AnswerTable table = parseAnswerTable(kSmallTable, "small.txt");
  const VerdictCase cases[] = {
      // a blank display is red everywhere, whatever the run-time codes hold
      {3, "        ", kNoAnimalCode, kNoBulbCode, "red"},
      {8, "       ", kNoAnimalCode, kNoBulbCode, "red"},
      {32, "        ", "0", kNoBulbCode, "red"},
      {41, "        ", kNoAnimalCode, 0, "red"},
      {41, "    0000", kNoAnimalCode, 0, "red"},
      {76, "", kNoAnimalCode, kNoBulbCode, "red"},
      // prefixes, reversed digits and ranges; the code inside its range is green
      {3, "       5", kNoAnimalCode, kNoBulbCode, "yellow"},
      {3, "      25", kNoAnimalCode, kNoBulbCode, "yellow"},
      {3, "      50", kNoAnimalCode, kNoBulbCode, "yellow"},
      {3, "      59", kNoAnimalCode, kNoBulbCode, "yellow"},
      {3, "      60", kNoAnimalCode, kNoBulbCode, "red"},
      {3, "      52", kNoAnimalCode, kNoBulbCode, "green"},
      {3, "     520", kNoAnimalCode, kNoBulbCode, "red"},
      {8, "     369", kNoAnimalCode, kNoBulbCode, "yellow"},
      {8, "     370", kNoAnimalCode, kNoBulbCode, "red"},
      {8, "     363", kNoAnimalCode, kNoBulbCode, "green"},
      // leading zeros vanish; blanks and other characters do not count
      {3, "00000052", kNoAnimalCode, kNoBulbCode, "green"},
      {3, "0000000000000000000000052", kNoAnimalCode, kNoBulbCode, "green"},
      {76, "1 9 6 8", kNoAnimalCode, kNoBulbCode, "green"},
      {3, "x5y2", kNoAnimalCode, kNoBulbCode, "green"},
      // either of level 76's codes
      {76, "    1968", kNoAnimalCode, kNoBulbCode, "green"},
      {76, "    8961", kNoAnimalCode, kNoBulbCode, "green"},
      {76, "    1969", kNoAnimalCode, kNoBulbCode, "red"},
      // a later rule replaces an earlier one, also a green one
      {12, "      42", kNoAnimalCode, kNoBulbCode, "yellow"},
      // level 32 compares the typed number as text with the animal code
      {32, "    2349", kNoAnimalCode, kNoBulbCode, "red"},
      {32, "    2349", "2349", kNoBulbCode, "green"},
      {32, "   02349", "2349", kNoBulbCode, "green"},
      {32, "     234", "2349", kNoBulbCode, "red"},
      {32, "    2349", "02349", kNoBulbCode, "red"},
      // level 41 compares the typed number with the bulb code
      {41, "     123", kNoAnimalCode, kNoBulbCode, "red"},
      {41, "   14760", kNoAnimalCode, 14760, "green"},
      {41, "00014760", kNoAnimalCode, 14760, "green"},
      {41, "    1476", kNoAnimalCode, 14760, "red"},
      {41, "   14760", kNoAnimalCode, 14760.5, "red"},
      // the run-time codes belong to their own levels only
      {3, "    2349", "2349", 2349, "red"},
      // levels without an entry are always red
      {22, "      52", "52", 52, "red"},
      {0, "      52", kNoAnimalCode, kNoBulbCode, "red"},
      {91, "      52", kNoAnimalCode, kNoBulbCode, "red"},
      {-3, "      52", kNoAnimalCode, kNoBulbCode, "red"},
  };
  // Uses a non-fatal check, so one wrong verdict does not hide the others.
  for (const VerdictCase& c : cases) {
    EXPECT_EQ(answerVerdict(table, c.level, c.display, c.level32Answer, c.code), c.expected)
        << "level " << c.level << " display '" << c.display << "' level32Answer "
        << c.level32Answer << " code " << c.code;
  }
}

TEST(AnswerTableText, FormatsOneRuleALineAndKeepsClues) {
  // Mixes line endings, tabs, outer blanks and wide gaps, and leaves out the last newline; none of
  // these may change the result.
  const AnswerTable table = parseAnswerTable(
      "# comment\r\n"
      "level 3\r\n"
      "  clue: mirror writing, tap the mirror  \r\n"
      "\tyellow =5 or =25\r\n"
      "yellow [50,60)\r\n"
      "green =52\r\n"
      "level 32\n"
      "clue: animals\n"
      "green =level32Answer\n"
      "level 76\n"
      "clue: a card\n"
      "green   =1968   or  =8961\n"
      "level 8\n"
      "clue: sum\n"
      "yellow [360,369]\n"
      "green =363",
      "t.txt");
  // Rules come back in file order, with level 76 ahead of level 8, and with single blanks. Clues
  // are not part of this text and are checked separately below.
  EXPECT_EQ(formatAnswerTable(table),
            "3 yellow =5 or =25\n"
            "3 yellow [50,60)\n"
            "3 green =52\n"
            "32 green =level32Answer\n"
            "76 green =1968 or =8961\n"
            "8 yellow [360,369]\n"
            "8 green =363\n");
  EXPECT_EQ(table.clueFor(3), "mirror writing, tap the mirror");
  EXPECT_EQ(table.clueFor(76), "a card");
  // A level without an entry gives an empty clue instead of a fault.
  EXPECT_EQ(table.clueFor(4), "");
  ASSERT_NE(table.find(8), nullptr);
  EXPECT_EQ(table.find(8)->line, 13);
  EXPECT_EQ(table.find(8)->rules[1].line, 16);
}

TEST(AnswerTableText, KeepsStepsAndTricksInTheirOrder) {
  const AnswerTable table = parseAnswerTable(
      "level 18\n"
      "clue: a phone\n"
      "steps:  open the drawer | read the card |spell it on the keys  \n"
      "tricks: letters,hidden , which\n"
      "green =46\n"
      "level 19\n"
      "clue: a tally\n"
      "green =9\n",
      "t.txt");
  const AnswerEntry* e = table.find(18);
  ASSERT_NE(e, nullptr);
  // Steps are split at the bars and tricks at the commas, and each piece loses its outer blanks.
  // Both keep the order in which they were written.
  EXPECT_EQ(e->steps, (std::vector<std::string>{"open the drawer", "read the card", "spell it on the keys"}));
  EXPECT_EQ(e->tricks, (std::vector<std::string>{"letters", "hidden", "which"}));
  EXPECT_EQ(e->stepsLine, 3);
  EXPECT_EQ(e->tricksLine, 4);
  ASSERT_NE(table.find(19), nullptr);
  EXPECT_TRUE(table.find(19)->steps.empty());
  // Zero stands for no such line, which is clear because real lines count from 1.
  EXPECT_EQ(table.find(19)->tricksLine, 0);
}

// One malformed table and the fault it must raise. Each text is built so that the fault under test
// is the first to be met.
struct FaultCase {
  const char* text;
  const char* where;  // "file:line:" expected at the start of the message
  const char* what;   // a piece of the message
};

TEST(AnswerTableText, FaultsNameFileAndLine) {
  const FaultCase cases[] = {
      {"level 1\nclue: x\npurple =5\n", "a.txt:3:", "unknown colour"},
      {"level 1\nclue: x\ngreen =abc\n", "a.txt:3:", "no module of level 1 makes the code 'abc'"},
      {"level 1\nclue: x\ngreen =a-c\n", "a.txt:3:", "bad condition"},
      {"level 1\nclue: x\ngreen [1,5\n", "a.txt:3:", "bad condition"},
      {"level 1\nclue: x\ngreen [1;5)\n", "a.txt:3:", "bad condition"},
      {"level 1\nclue: x\ngreen\n", "a.txt:3:", "without a condition"},
      {"level 1\nclue: x\ngreen =5 or\n", "a.txt:3:", "'or' without"},
      {"level 1\nclue: x\ngreen =5 =6\n", "a.txt:3:", "expected 'or'"},
      {"level 1\nclue: x\ngreen =0\n", "a.txt:3:", "0 matches no"},
      {"level 1\nclue: x\ngreen =025\n", "a.txt:3:", "starts with 0"},
      {"level 1\nclue: x\ngreen =123456789\n", "a.txt:3:", "8 digits"},
      {"level 1\nclue: x\nyellow [60,50)\ngreen =55\n", "a.txt:3:", "empty range"},
      {"level 1\nclue: x\nyellow [50,50)\ngreen =55\n", "a.txt:3:", "empty range"},
      {"level 1\nclue: x\nyellow [0,10)\ngreen =5\n", "a.txt:3:", "0 matches no"},
      {"level 0\nclue: x\ngreen =5\n", "a.txt:1:", "outside 1..90"},
      {"level 91\nclue: x\ngreen =5\n", "a.txt:1:", "outside 1..90"},
      {"level x\n", "a.txt:1:", "bad level number"},
      {"level\n", "a.txt:1:", "expected 'level N'"},
      {"level 1\nclue: x\ngreen =5\n\nlevel 1\nclue: y\ngreen =6\n", "a.txt:5:", "already has an entry (line 1)"},
      {"level 5\nclue: x\ngreen =code\n", "a.txt:3:", "level 41 only"},
      {"level 5\nclue: x\ngreen =level32Answer\n", "a.txt:3:", "level 32 only"},
      {"green =5\n", "a.txt:1:", "before any 'level N'"},
      {"clue: x\n", "a.txt:1:", "before any 'level N'"},
      {"level 1\nclue: x\nyellow =2\n", "a.txt:1:", "no green rule"},
      {"level 1\nclue: x\nyellow =2\nlevel 2\nclue: y\ngreen =3\n", "a.txt:1:", "no green rule"},
      {"level 1\nclue: x\ngreen =2\ngreen =3\n", "a.txt:4:", "second green rule"},
      {"level 1\ngreen =5\n", "a.txt:1:", "no clue"},
      {"level 1\nclue: x\nclue: y\ngreen =5\n", "a.txt:3:", "second clue"},
      {"level 1\nclue:   \ngreen =5\n", "a.txt:2:", "empty clue"},
      {"level 1\nclue: x\ngreen =5\nhello there\n", "a.txt:4:", "unknown line"},
      {"level 5\nclue: x\ngreen =lamp\n", "a.txt:3:", "no module of level 5 makes the code 'lamp'"},
      // a finished level's help: two hints, then the way
      {"level 1\nclue: x\nhint: a\nway: w\ngreen =5\n", "a.txt:4:", "two hints before its way"},
      {"level 1\nclue: x\nhint: a\nhint: b\nhint: c\n", "a.txt:5:", "third hint"},
      {"level 1\nclue: x\nhint: a\nhint: b\ngreen =5\n", "a.txt:1:", "hints but no way"},
      {"level 1\nclue: x\nhint: a\nhint: b\nway: w\nway: v\n", "a.txt:6:", "second way"},
      {"level 22\nclue: x\n", "a.txt:1:", "needs its hints and way"},
      // how the level is built: its steps and its tricks from the fixed list
      {"steps: a\n", "a.txt:1:", "before any 'level N'"},
      {"tricks: read\n", "a.txt:1:", "before any 'level N'"},
      {"level 1\nclue: x\nsteps: a\nsteps: b\ngreen =5\n",
       "a.txt:4:", "second steps line for level 1 (the first is on line 3)"},
      {"level 1\nclue: x\nsteps:\ngreen =5\n", "a.txt:3:", "empty step"},
      {"level 1\nclue: x\nsteps: open the lid |  | read\ngreen =5\n", "a.txt:3:", "empty step"},
      {"level 1\nclue: x\ntricks: read\ntricks: sum\ngreen =5\n", "a.txt:4:", "second tricks line"},
      {"level 1\nclue: x\ntricks: read, glance\ngreen =5\n",
       "a.txt:3:", "unknown trick 'glance' (the tricks are read, count"},
      {"level 1\nclue: x\ntricks: Read\ngreen =5\n", "a.txt:3:", "unknown trick 'Read'"},
      {"level 1\nclue: x\ntricks: read,, sum\ngreen =5\n", "a.txt:3:", "empty trick"},
      {"level 1\nclue: x\ntricks: sum, read, sum\ngreen =5\n", "a.txt:3:", "trick 'sum' named twice"},
  };
  for (const FaultCase& c : cases) {
    try {
      // Faults may come from either step. Parsing looks at the text, and checkRunCodes then asks
      // the level book whether a module of that level makes the named code. Both report the same
      // error type; any other exception would leave the loop and fail the whole test.
      checkRunCodes(parseAnswerTable(c.text, "a.txt"), gameLevels(), "a.txt");
      ADD_FAILURE() << "no fault for:\n" << c.text;
    } catch (const ContentError& e) {
      const std::string message = e.what();
      EXPECT_EQ(message.rfind(c.where, 0), 0u) << message << "\nfor:\n" << c.text;
      EXPECT_NE(message.find(c.what), std::string::npos) << message << "\nfor:\n" << c.text;
    }
  }
}

TEST(AnswerTableText, MissingFileIsAContentError) {
  try {
    loadAnswerTable("/nonexistent/answers.txt");
    FAIL() << "no fault for a missing file";
  } catch (const ContentError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("/nonexistent/answers.txt:0:", 0), 0u) << e.what();
  }
}

// ---- the game's own table ----

class GameAnswerTable : public ::testing::Test {
 protected:
  // Runs once before the first test of this group, so the table is read a single time. The tests
  // share it and must leave it unchanged.
  static void SetUpTestSuite() {
    table_ = new AnswerTable(loadAnswerTable(std::string(KORVANE_CONTENT_DIR) + "/answers.txt"));
  }
  static void TearDownTestSuite() {
    delete table_;
    table_ = nullptr;
  }

  // Throws instead of returning null, so a level that is not in the table stops the test with its
  // number and is not read through a null pointer. The reference points into table_ and stays good
  // until the group is torn down.
  static const AnswerEntry& entry(int level) {
    const AnswerEntry* e = table_->find(level);
    if (!e) throw std::runtime_error("no entry for level " + std::to_string(level));
    return *e;
  }

  // Returns the first green rule. That there is exactly one for each level with rules is checked
  // in HasExactlyTheLevelsWithKeypadCodes.
  static const AnswerRule& greenRule(const AnswerEntry& e) {
    for (const AnswerRule& r : e.rules)
      if (r.colour == AnswerColour::Green) return r;
    throw std::runtime_error("no green rule for level " + std::to_string(e.level));
  }

  // The fixed green codes of a level (none for levels 32 and 41).
  static std::vector<std::string> greenCodes(int level) {
    // Conditions that name a run-time code are skipped, so levels 32 and 41 give an empty list,
    // and at(0) on it would throw. An entry without rules throws already in greenRule.
    std::vector<std::string> codes;
    for (const AnswerCondition& c : greenRule(entry(level)).conditions)
      if (c.kind == ConditionKind::Equals) codes.push_back(std::to_string(c.low));
    return codes;
  }

  static AnswerTable* table_;
};

AnswerTable* GameAnswerTable::table_ = nullptr;

// Both ends of a span are included, so {1, 21} gives 21 levels and {57, 57} gives one.
std::set<int> levelsFrom(std::initializer_list<std::pair<int, int>> spans) {
  std::set<int> levels;
  for (const auto& s : spans)
    for (int l = s.first; l <= s.second; ++l) levels.insert(l);
  return levels;
}

TEST_F(GameAnswerTable, HasExactlyTheLevelsWithKeypadCodes) {
  const std::set<int> expected = levelsFrom({{1, 21}, {23, 35}, {37, 38}, {40, 50}, {54, 55},
                                             {57, 57}, {59, 61}, {63, 74}, {76, 76}, {78, 81},
                                             {83, 83}, {85, 87}, {89, 89}});
  // Checks the list written above before it is used, so a slip in a span is not mistaken for a
  // fault in the table.
  ASSERT_EQ(expected.size(), 75u);
  std::set<int> actual;
  // Entries without rules hold only help for puzzle levels and do not count as keypad levels.
  for (const AnswerEntry& e : table_->entries())
    if (!e.rules.empty()) actual.insert(e.level);
  EXPECT_EQ(actual, expected);
  // These safes open only through their puzzles: no entry, or one with hints and no rules.
  // Puzzle-only levels have no entry, or one with its clue, hints and way but no rules.
  for (int level : {22, 36, 39, 51, 52, 53, 56, 58, 62, 75, 77, 82, 84, 88, 90}) {
    const AnswerEntry* e = table_->find(level);
    EXPECT_TRUE(e == nullptr || e->rules.empty()) << level;
  }

  for (const AnswerEntry& e : table_->entries()) {
    if (e.rules.empty()) continue;
    int greens = 0;
    // The comparison adds 1 for a green rule and 0 for any other.
    for (const AnswerRule& r : e.rules) greens += r.colour == AnswerColour::Green;
    EXPECT_EQ(greens, 1) << "level " << e.level;
    EXPECT_FALSE(e.clue.empty()) << "level " << e.level;
  }
}

TEST_F(GameAnswerTable, GreenRulesAndCodeLengths) {
  // Maps a number of digits to how many codes have that length.
  std::map<std::size_t, int> lengths;
  int fixedCodes = 0;
  for (const AnswerEntry& e : table_->entries()) {
    if (e.rules.empty()) continue;  // a puzzle-only level
    const AnswerRule& green = greenRule(e);
    // Level 76 is the one level whose green rule has two conditions.
    const std::size_t expectedConditions = e.level == 76 ? 2 : 1;
    ASSERT_EQ(green.conditions.size(), expectedConditions) << "level " << e.level;
    for (const AnswerCondition& c : green.conditions) {
      const ConditionKind expectedKind =
          e.level == 32 || e.level == 41 ? ConditionKind::RunCode : ConditionKind::Equals;
      EXPECT_EQ(c.kind, expectedKind) << "level " << e.level;
      if (e.level == 32) {
        EXPECT_EQ(c.name, "level32Answer");
      }
      if (e.level == 41) {
        EXPECT_EQ(c.name, "code");
      }
      // A run-time code has no fixed digits to measure, so it is left out of both counts.
      if (c.kind != ConditionKind::Equals) continue;
      ++fixedCodes;
      ++lengths[std::to_string(c.low).size()];
    }
  }
  // Seventy-five levels less the two with run-time codes, plus the second code of level 76, make
  // 74. The counts in the length table below add up to the same number.
  EXPECT_EQ(fixedCodes, 74);
  const std::map<std::size_t, int> expected = {{1, 3},  {2, 14}, {3, 19}, {4, 19},
                                               {5, 8},  {6, 9},  {7, 1},  {8, 1}};
  EXPECT_EQ(lengths, expected);

  // codes whose length the level's puzzle fixes
  const std::map<int, std::size_t> fixedLength = {{13, 4}, {15, 4}, {29, 5}, {43, 5}, {46, 5},
                                                  {49, 5}, {50, 6}, {54, 4}, {64, 8}};
  for (const auto& [level, length] : fixedLength) {
    const std::vector<std::string> codes = greenCodes(level);
    // Fatal, because the next line reads the first code and would go wrong on an empty list.
    ASSERT_EQ(codes.size(), 1u) << level;
    EXPECT_EQ(codes[0].size(), length) << "level " << level;
  }
}

TEST_F(GameAnswerTable, PuzzleCodesAreOnesThePuzzlesCanShow) {
  // Level 29: each digit comes from its button, showing right or wrong.
  const std::string pairs[5] = {"95", "16", "27", "38", "49"};
  const std::string code29 = greenCodes(29).at(0);
  // The loop below reads five characters by index, so the length has to be certain first.
  ASSERT_EQ(code29.size(), 5u);
  // Digit i must be one of the two characters in pairs[i]: the first may be 9 or 5, the second 1
  // or 6, and so on. The cast avoids mixing signed and unsigned numbers.
  for (int i = 0; i < 5; ++i)
    EXPECT_NE(pairs[i].find(code29[static_cast<std::size_t>(i)]), std::string::npos)
        << "digit " << i + 1 << " of " << code29;

  // Level 64 has the true/false buttons: a 9, then a 0 or 1 for each button.
  const std::string code64 = greenCodes(64).at(0);
  EXPECT_EQ(code64.front(), '9');
  // The search starts at index 1, past the leading 9; finding nothing means that the rest is made
  // of zeros and ones.
  EXPECT_EQ(code64.find_first_not_of("01", 1), std::string::npos) << code64;

  // Level 15: four flag digits (0 to 9 each; the first is not 0 or it would vanish).
  EXPECT_EQ(greenCodes(15).at(0).size(), 4u);

  // Level 76 accepts two different codes.
  const std::vector<std::string> codes76 = greenCodes(76);
  // Fatal, so that both codes exist when they are compared.
  ASSERT_EQ(codes76.size(), 2u);
  EXPECT_NE(codes76[0], codes76[1]);
}

TEST_F(GameAnswerTable, YellowRulesAndRanges) {
  // These sets must match the table exactly, so giving a level its first yellow rule or range, or
  // taking away its last, means changing them too.
  const std::set<int> yellowLevels = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 16, 20, 26, 45, 48, 57, 81};
  const std::set<int> rangeLevels = {3, 4, 5, 7, 8, 45, 57};
  std::set<int> withYellow, withRange;
  for (const AnswerEntry& e : table_->entries()) {
    if (e.rules.empty()) continue;  // a puzzle-only level
    // Levels 32 and 41 have no fixed code and get an empty text. That works as long as they have
    // no yellow range, because std::stoull below throws on an empty text.
    const std::string code = e.level == 32 || e.level == 41 ? "" : greenCodes(e.level).at(0);
    // Remembers whether the green rule has been passed, since the order of the rules decides which
    // colour wins.
    bool greenSeen = false;
    for (const AnswerRule& r : e.rules) {
      if (r.colour == AnswerColour::Green) {
        greenSeen = true;
        continue;
      }
      withYellow.insert(e.level);
      for (const AnswerCondition& c : r.conditions) {
        EXPECT_TRUE(c.kind == ConditionKind::Equals || c.kind == ConditionKind::Range)
            << "level " << e.level;
        if (c.kind != ConditionKind::Range) continue;
        withRange.insert(e.level);
        const std::uint64_t n = std::stoull(code);
        // Repeats the range test on its own, apart from the code under test. For [50,60) and 52,
        // 50 is not above 52 and 52 is below 60, so the code is inside; 60 itself would be outside
        // unless the end is included.
        const bool contains = static_cast<std::uint64_t>(c.low) <= n &&
                              (c.highIncluded ? n <= static_cast<std::uint64_t>(c.high)
                                              : n < static_cast<std::uint64_t>(c.high));
        if (contains) {
          // If green stood before a range that holds its own code, the later yellow would replace
          // it and the right code would not open the level.
          EXPECT_FALSE(greenSeen) << "level " << e.level << ": green before a range holding "
                                  << code;
        }
      }
    }
  }
  EXPECT_EQ(withYellow, yellowLevels);
  EXPECT_EQ(withRange, rangeLevels);

  // Level 57: one range for each length from four to six digits.
  std::vector<std::size_t> lengths57;
  for (const AnswerRule& r : entry(57).rules)
    for (const AnswerCondition& c : r.conditions)
      if (c.kind == ConditionKind::Range) {
        // The last number that still belongs to the range. An open end at 10000 gives 9999, so a
        // range from 1000 has four digits at both ends, whereas comparing with 10000 would give
        // five.
        const std::int64_t last = c.highIncluded ? c.high : c.high - 1;
        EXPECT_EQ(std::to_string(c.low).size(), std::to_string(last).size());
        lengths57.push_back(std::to_string(c.low).size());
      }
  // Sorted because the ranges may stand in any order in the table; just the set of lengths
  // matters.
  std::sort(lengths57.begin(), lengths57.end());
  EXPECT_EQ(lengths57, (std::vector<std::size_t>{4, 5, 6}));
}

TEST_F(GameAnswerTable, EveryCodeOpensItsSafe) {
  for (const AnswerEntry& e : table_->entries()) {
    // Levels 32 and 41 have no fixed code to try and are handled after the loop.
    if (e.level == 32 || e.level == 41 || e.rules.empty()) continue;
    for (const std::string& code : greenCodes(e.level)) {
      // Takes the whole path: the code is padded as the keypad shows it, reduced to its digits
      // again and put through all the rules. A yellow rule of any kind placed after the green one
      // and matching its code would be caught here.
      EXPECT_EQ(answerVerdict(*table_, e.level, onDisplay(code), kNoAnimalCode, kNoBulbCode),
                "green")
          << "level " << e.level << " code " << code;
    }
    // A blank display must stay red even with run-time codes of "0" and 0, the values most easily
    // confused with an empty number.
    EXPECT_EQ(answerVerdict(*table_, e.level, "        ", "0", 0), "red") << "level " << e.level;
  }
  // the run-time codes: red until their puzzles have made one, then green for that one only
  EXPECT_EQ(answerVerdict(*table_, 32, "    2349", kNoAnimalCode, kNoBulbCode), "red");
  // The display is the same as in the check before; only the code handed over has changed, so that
  // alone must turn the verdict green.
  EXPECT_EQ(answerVerdict(*table_, 32, "    2349", "2349", kNoBulbCode), "green");
  EXPECT_EQ(answerVerdict(*table_, 32, "    2348", "2349", kNoBulbCode), "red");
  EXPECT_EQ(answerVerdict(*table_, 41, "     123", kNoAnimalCode, kNoBulbCode), "red");
  EXPECT_EQ(answerVerdict(*table_, 41, "     123", kNoAnimalCode, 123), "green");
  // Once a bulb code exists, another number must still be red, which shows that the value is
  // compared and not merely its presence.
  EXPECT_EQ(answerVerdict(*table_, 41, "     246", kNoAnimalCode, 123), "red");
}

}  // namespace
}  // namespace korvane
