#pragma once
// The answer rules: how the keypad judges the digits typed for a level's safe.
//
// The table comes from content/answers.txt (its format is described at the top of that file).
// Each level has at most one entry, an ordered list of rules; a rule is a colour and one or more
// conditions joined by "or". The verdict starts "red"; every rule that holds sets its colour, a
// later one replacing an earlier one. Levels without an entry are always "red".
#include <array>
#include <functional>
#include <optional>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/save_keys.h"

namespace korvane {

enum class AnswerColour { Yellow, Green };

enum class ConditionKind {
  Equals,         // the typed number equals `low`
  Range,          // low <= number < high, or number <= high when `highIncluded`
  RunCode,        // the typed number, as decimal text, equals the run-time code `name`
};

struct AnswerCondition {
  ConditionKind kind = ConditionKind::Equals;
  std::int64_t low = 0;
  std::int64_t high = 0;
  bool highIncluded = false;
  std::string name;  // RunCode: the code's name, as the level's module makes it
};

struct AnswerRule {
  AnswerColour colour = AnswerColour::Yellow;
  std::vector<AnswerCondition> conditions;  // joined by "or"; never empty in a loaded table
  int line = 0;                             // line in the content file, 0 when built by hand
};

struct AnswerEntry {
  int level = 0;
  std::string clue;  // what the level's picture shows to give the code
  std::vector<AnswerRule> rules;  // empty for a level whose safe opens only through its puzzle
  int line = 0;  // line of the entry's "level N" line
  // A finished level's help: a gentle hint, a stronger one, and the way (the answer, or the
  // puzzle's steps). Empty while the level is still to come.
  std::vector<std::string> hints;
  std::string way;
  bool finished() const { return !way.empty(); }
  // How the level is built, for us rather than the player: the steps to the code, and its
  // tricks from knownTricks(), the main trick first. Empty when the entry has no such line.
  std::vector<std::string> steps;
  std::vector<std::string> tricks;
  int stepsLine = 0, tricksLine = 0;  // their lines in the content file, 0 when absent
};

// The short fixed list of tricks a `tricks:` line may name, as documented in content/answers.txt.
const std::vector<std::string>& knownTricks();

class AnswerTable {
 public:
  static constexpr int kLastLevel = korvane::kLastLevel;

  // Appends an entry; false (and nothing added) when its level is outside 1..90 or taken.
  bool add(AnswerEntry entry);

  // Entries with rules (the levels the keypad can open), in file order.
  const std::vector<AnswerEntry>& entries() const { return entries_; }
  // Entries without rules: levels whose safes open only through their puzzles, in file order.
  const std::vector<AnswerEntry>& puzzleEntries() const { return puzzles_; }

  // The entry of `level` with or without rules, or nullptr when the level has none.
  const AnswerEntry* find(int level) const;

  // The clue line of `level`, empty when the level has no entry.
  std::string clueFor(int level) const;

 private:
  std::vector<AnswerEntry> entries_, puzzles_;
  // position + 1 in entries_, or -(position + 1) in puzzles_; 0 = no entry
  std::array<long, kLastLevel + 1> index_{};
};

// Reads and validates a table. Any fault throws ContentError naming fileName:line.
AnswerTable parseAnswerTable(std::string_view text, const std::string& fileName);

// Reads the table from a file; a file that cannot be read throws ContentError (path:0).
AnswerTable loadAnswerTable(const std::string& path);

// The run-time codes a level's puzzle has made, by name, as decimal text; nothing when the
// level makes no code of that name.
using RunCodeLookup = std::function<std::optional<std::string>(std::string_view name)>;

// "red", "yellow" or "green" for the display text on `level`. Only the digit characters of the
// display count; read as a whole number, leading zeros vanish and no digits at all give 0, which
// matches no rule. A run-time code matches when its text is the typed number's text exactly.
std::string answerVerdict(const AnswerTable& table, int level, std::string_view display,
                          const RunCodeLookup& codes);

// "green" or "yellow".
const char* colourName(AnswerColour colour);

// One condition as written in the content file: =N, [A,B), [A,B] or =NAME (a run-time code).
std::string formatCondition(const AnswerCondition& condition);

// The whole table, one rule a line in entry order: "LEVEL COLOUR CONDITION[ or CONDITION]...".
std::string formatAnswerTable(const AnswerTable& table);

}  // namespace korvane
