/*
 * Checks how praise texts are read from a list and how a number picks one of them. Small lists
 * written as strings go straight to parsePraiseList, first good ones and then a table of faulty
 * ones, where each fault has to raise a ContentError that gives file, line and reason.
 * loadPraiseList is then tried on a path that does not exist and on the praise.txt of the content
 * folder, whose entries are counted and measured. The tests share no state beyond the constant
 * small list.
 */
#include "flow/praise_list.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/content_error.h"

#ifndef KORVANE_CONTENT_DIR
// Used when the build sets no path. It is relative, so the test then has to run from the folder
// that holds content.
#define KORVANE_CONTENT_DIR "content"
#endif

namespace korvane {
namespace {

// A small list: a few entries, 120 and 150 sharing a text, comments, a CRLF line.
const char* const kSmallList =
    "# a comment line\n"
    "\n"
    "1: First praise.\n"
    "2:   Two lines # with a: colon  \r\n"
    "120: Shared text.\n"
    "150: Shared text.\n"
    "fallback: The fallback.\n";

TEST(PraiseList, PickGivesTheEntryOrTheFallback) {
  const PraiseList list = parsePraiseList(kSmallList, "small.txt");
  EXPECT_EQ(list.pick(1), "First praise.");
  // Only the first colon splits key from text. Blanks at both ends and the carriage return go,
  // while a # inside the text stays and starts no comment.
  EXPECT_EQ(list.pick(2), "Two lines # with a: colon");
  EXPECT_EQ(list.pick(120), "Shared text.");
  EXPECT_EQ(list.pick(120), list.pick(150));
  // 26 and 151 are real draws without an entry; the rest cannot be drawn but are safe.
  for (int r : {26, 151, 3, 149, 0, -1, 1000}) {
    EXPECT_EQ(list.pick(r), "The fallback.") << "r = " << r;
  }
  // Entries 1, 2, 120 and 150; the fallback is kept apart and not counted.
  EXPECT_EQ(list.entries().size(), 4u);
  EXPECT_EQ(list.fallback(), "The fallback.");
}

TEST(PraiseList, TextsAtTheLengthLimitsAreAccepted) {
  // Meets both limits at once: the first line has 51 characters, and 51 + 1 for the # + 27 makes
  // 79.
  const std::string longest = std::string(51, 'a') + "#" + std::string(27, 'b');  // 79
  const PraiseList list =
      parsePraiseList("7: " + longest + "\nfallback: " + std::string(51, 'c') + "\n", "limits.txt");
  EXPECT_EQ(list.pick(7), longest);
  EXPECT_EQ(list.fallback().size(), 51u);
}

TEST(PraiseList, FaultsNameFileAndLine) {
  struct Case {
    const char* what;
    std::string text;
    int line;
    const char* mentions;
  };
  const std::string fb = "fallback: Ok.\n";
  // Rows that are not about the fallback include a valid one, so that only the fault under test
  // can be raised. The lengths are chosen likewise: 40 + 1 + 39 is 80 in total with both lines
  // below 51, and a line of 52 stays below 79 in total. The column of the non-ASCII byte counts
  // from the start of the text, not of the file's line.
  const std::vector<Case> cases = {
      {"index 0", "0: Zero.\n" + fb, 1, "outside 1 to 150"},
      {"index 151", fb + "151: Too far.\n", 2, "outside 1 to 150"},
      {"negative index", "-4: Minus.\n" + fb, 1, "outside 1 to 150"},
      {"huge index", "99999999999: Huge.\n" + fb, 1, "outside 1 to 150"},
      {"entry at 26", "# x\n26: Not here.\n" + fb, 2, "26 must have no entry"},
      {"duplicate index", "5: A.\n6: B.\n5: C.\n" + fb, 3, "given twice (first at line 1)"},
      {"duplicate fallback", fb + "1: A.\n" + fb, 3, "fallback given twice"},
      {"missing fallback", "1: A.\n\n2: B.\n", 3, "no fallback"},
      {"empty file", "", 1, "no fallback"},
      {"unknown key", "one: A.\n" + fb, 1, "unknown key 'one'"},
      {"no colon", fb + "3 Missing colon\n", 2, "expected"},
      {"empty text", "4:   \n" + fb, 1, "empty text"},
      {"empty fallback", "fallback:\n", 1, "empty text"},
      {"text too long", "9: " + std::string(40, 'a') + "#" + std::string(39, 'b') + "\n" + fb, 1,
       "80 characters long, at most 79"},
      {"line too long", fb + "9: " + std::string(52, 'a') + "\n", 2,
       "line 1 of the text is 52 characters long, at most 51"},
      {"second line too long", "9: ab#" + std::string(52, 'a') + "\n" + fb, 1,
       "line 2 of the text is 52"},
      {"three lines", "9: a#b#c\n" + fb, 1, "more than 2 lines"},
      {"empty second line", "9: Good work!#\n" + fb, 1, "line 2 of the text is empty"},
      {"not ASCII", "9: Caf\xc3\xa9!\n" + fb, 1, "column 4"},
  };
  for (const Case& c : cases) {
    try {
      parsePraiseList(c.text, "praise.txt");
      // Records the failure and goes on to the next row, where FAIL would leave the test.
      ADD_FAILURE() << c.what << ": no fault raised";
    } catch (const ContentError& e) {
      const std::string msg = e.what();
      const std::string where = "praise.txt:" + std::to_string(c.line) + ": ";
      EXPECT_EQ(msg.rfind(where, 0), 0u) << c.what << ": " << msg;
      EXPECT_NE(msg.find(c.mentions), std::string::npos) << c.what << ": " << msg;
    }
  }
}

TEST(PraiseList, MissingFileIsAContentError) {
  try {
    loadPraiseList("no/such/praise.txt");
    FAIL() << "no fault raised";
  } catch (const ContentError& e) {
    EXPECT_EQ(std::string(e.what()).rfind("no/such/praise.txt:0: ", 0), 0u) << e.what();
  }
}

// The shipped list has the shape the praise screen's odds are built on.
TEST(PraiseList, ShippedListHasTheGameShape) {
  const PraiseList list = loadPraiseList(std::string(KORVANE_CONTENT_DIR) + "/praise.txt");

  // Indices 1 to 150 without 26 make 149 entries.
  ASSERT_EQ(list.entries().size(), 149u);
  for (int i = PraiseList::kFirstIndex; i <= PraiseList::kLastIndex; ++i) {
    EXPECT_EQ(list.entries().count(i), i == PraiseList::kEmptyIndex ? 0u : 1u) << "index " << i;
  }
  EXPECT_EQ(list.pick(120), list.pick(150));
  EXPECT_EQ(list.pick(26), list.fallback());
  EXPECT_EQ(list.pick(151), list.fallback());

  std::set<std::string> texts;
  // The set merges equal texts, so 149 entries with one shared pair leave 148.
  for (const auto& [index, text] : list.entries()) texts.insert(text);
  EXPECT_EQ(texts.size(), 148u) << "only 120 and 150 may share a text";
  EXPECT_EQ(texts.count(list.fallback()), 0u) << "the fallback must differ from every entry";
  // Added so that the length checks below cover the fallback too.
  texts.insert(list.fallback());
  ASSERT_EQ(texts.size(), 149u);

  int twoLine = 0;
  for (const std::string& text : texts) {
    EXPECT_LE(text.size(), 79u) << text;
    const auto hash = text.find('#');
    if (hash != std::string::npos) {
      ++twoLine;
      EXPECT_EQ(text.find('#', hash + 1), std::string::npos) << text;
      // The position of the # equals the length of the first line; what is left after it is the
      // second.
      EXPECT_LE(hash, 51u) << text;
      EXPECT_LE(text.size() - hash - 1, 51u) << text;
    } else {
      EXPECT_LE(text.size(), 51u) << text;
    }
  }
  // An exact count: adding, removing or splitting a text in praise.txt can call for a new number
  // here.
  EXPECT_EQ(twoLine, 44);
}

}  // namespace
}  // namespace korvane
