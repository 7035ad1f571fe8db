#pragma once
// The answer rules: how the keypad judges the digits typed for a level's safe.
//
// The table comes from content/answers.txt (its format is described at the top of that file).
// Each level has at most one entry, an ordered list of rules; a rule is a colour and one or more
// conditions joined by "or". The verdict starts "red"; every rule that holds sets its colour, a
// later one replacing an earlier one. Levels without an entry are always "red".
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

enum class AnswerColour { Yellow, Green };

enum class ConditionKind {
  Equals,         // the typed number equals `low`
  Range,          // low <= number < high, or number <= high when `highIncluded`
  Level32Answer,  // the typed number, as decimal text, equals the game-wide `level32Answer`
  Code,           // the typed number equals the game-wide number `code`
};

struct AnswerCondition {
  ConditionKind kind = ConditionKind::Equals;
  std::int64_t low = 0;
  std::int64_t high = 0;
  bool highIncluded = false;
};

struct AnswerRule {
  AnswerColour colour = AnswerColour::Yellow;
  std::vector<AnswerCondition> conditions;  // joined by "or"; never empty in a loaded table
  int line = 0;                             // line in the content file, 0 when built by hand
};

struct AnswerEntry {
  int level = 0;
  std::string clue;  // what the level's picture shows to give the code
  std::vector<AnswerRule> rules;
  int line = 0;  // line of the entry's "level N" line
};

class AnswerTable {
 public:
  static constexpr int kLastLevel = 90;

  // Appends an entry; false (and nothing added) when its level is outside 1..90 or taken.
  bool add(AnswerEntry entry);

  // Entries in file order.
  const std::vector<AnswerEntry>& entries() const { return entries_; }

  // The entry of `level`, or nullptr when the level has none.
  const AnswerEntry* find(int level) const;

  // The clue line of `level`, empty when the level has no entry.
  std::string clueFor(int level) const;

 private:
  std::vector<AnswerEntry> entries_;
  std::array<std::size_t, kLastLevel + 1> index_{};  // position in entries_ + 1; 0 = no entry
};

// Reads and validates a table. Any fault throws ContentError naming fileName:line.
AnswerTable parseAnswerTable(std::string_view text, const std::string& fileName);

// Reads the table from a file; a file that cannot be read throws ContentError (path:0).
AnswerTable loadAnswerTable(const std::string& path);

// "red", "yellow" or "green" for the display text on `level`. Only the digit characters of the
// display count; read as a whole number, leading zeros vanish and no digits at all give 0, which
// matches no rule. `level32Answer` and `code` are the run-time codes of levels 32 and 41.
std::string answerVerdict(const AnswerTable& table, int level, std::string_view display,
                          std::string_view level32Answer, double code);

// "green" or "yellow".
const char* colourName(AnswerColour colour);

// One condition as written in the content file: =N, [A,B), [A,B], =level32Answer or =code.
std::string formatCondition(const AnswerCondition& condition);

// The whole table, one rule a line in entry order: "LEVEL COLOUR CONDITION[ or CONDITION]...".
std::string formatAnswerTable(const AnswerTable& table);

}  // namespace korvane
