/*
 * Turns the text of an answer table into checked entries and judges typed codes against them as
 * "red", "yellow" or "green". loadAnswerTable reads a file and hands its text to parseAnswerTable,
 * where a Parser walks it line by line, gathers one open entry at a time and moves it into the
 * table when the next level or the end of the text arrives. Any fault in the text stops the parse
 * with a ContentError that names the line. answerVerdict then strips the display down to its
 * digits, finds the level's entry and tries its rules in order. The format functions write rules
 * back in the notation the parser reads.
 */
#include "flow/answer_rules.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/content_error.h"

namespace korvane {

namespace {

// The keypad's display holds eight digits.
constexpr int kDisplayDigits = 8;
// The largest value eight digits can show; condition() allows one more than this only as the
// excluded end of a range.
constexpr std::int64_t kLargestCode = 99999999;

// Carriage return counts as blank, so lines ending in CR LF parse the same as lines ending in LF.
// The newline is absent because run() has already cut the text at it.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

// The words are views into `s`, so they last only as long as the text being parsed; whatever an
// entry keeps is copied into a std::string. No word is ever empty, which lets condition() look at
// s.front() without a check.
std::vector<std::string_view> splitWords(std::string_view s) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && isBlank(s[i])) ++i;
    std::size_t start = i;
    while (i < s.size() && !isBlank(s[i])) ++i;
    if (i > start) words.push_back(s.substr(start, i - start));
  }
  return words;
}

// An empty text is not a number, so "=" alone or a range with a missing end is refused.
bool allDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// A run-time code's name: a letter, then letters and digits.
bool isName(std::string_view s) {
  // The cast matters: the <cctype> functions are undefined for negative values, which a plain char
  // can hold for bytes outside ASCII.
  if (s.empty() || !std::isalpha(static_cast<unsigned char>(s.front()))) return false;
  for (char c : s)
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

// The pieces of `s` between `separator`s, each trimmed; an empty text gives one empty piece.
std::vector<std::string_view> split(std::string_view s, char separator) {
  std::vector<std::string_view> pieces;
  while (true) {
    std::size_t at = s.find(separator);
    // When no separator is left, `at` is npos and substr takes the whole rest, so the last piece
    // is added before the return.
    pieces.push_back(trim(s.substr(0, at)));
    if (at == std::string_view::npos) return pieces;
    s.remove_prefix(at + 1);
  }
}

// Parses a whole number of at most nine digits; the caller checks its range.
bool parseWhole(std::string_view s, std::int64_t& out) {
  // Nine digits, one more than the display holds, leave room for 100000000 as an excluded range
  // end, and the sum below cannot overflow 64 bits.
  if (!allDigits(s) || s.size() > 9) return false;
  std::int64_t v = 0;
  for (char c : s) v = v * 10 + (c - '0');
  out = v;
  return true;
}

// Holds the state of one parse: the finished table, the entry being filled and whether one is
// open. It keeps only a reference to the file name, so the name must outlive it, and run() is good
// for one use because it moves the table out.
class Parser {
 public:
  explicit Parser(const std::string& fileName) : file_(fileName) {}

  AnswerTable run(std::string_view text) {
    int lineNo = 0;
    std::size_t pos = 0;
    while (pos <= text.size()) {
      std::size_t end = text.find('\n', pos);
      if (end == std::string_view::npos) end = text.size();
      ++lineNo;
      line(text.substr(pos, end - pos), lineNo);
      if (end == text.size()) break;
      pos = end + 1;
    }
    // No level line follows the last entry, so it is checked and stored here; without this it
    // would be lost.
    finishEntry();
    if (table_.entries().empty() && table_.puzzleEntries().empty()) fail(lineNo, "the answer table has no entries");
    return std::move(table_);
  }

 private:
  [[noreturn]] void fail(int line, const std::string& what) const {
    throw ContentError::at(file_, line, what);
  }

  void line(std::string_view raw, int lineNo) {
    // A '#' starts a comment only at the front of a line; later in the line it is ordinary text,
    // so a clue may contain one.
    std::string_view s = trim(raw);
    if (s.empty() || s.front() == '#') return;

    if (s.substr(0, 5) == "clue:") {
      clue(trim(s.substr(5)), lineNo);
      return;
    }
    if (s.substr(0, 5) == "hint:") {
      hint(trim(s.substr(5)), lineNo);
      return;
    }
    if (s.substr(0, 6) == "steps:") {
      steps(trim(s.substr(6)), lineNo);
      return;
    }
    if (s.substr(0, 7) == "tricks:") {
      tricks(trim(s.substr(7)), lineNo);
      return;
    }
    if (s.substr(0, 4) == "way:") {
      way(trim(s.substr(4)), lineNo);
      return;
    }
    // The prefixed lines were handled above because their text is free and must keep its inner
    // spacing; only level and rule lines are cut into words. `s` is not empty here, so there is at
    // least one word.
    std::vector<std::string_view> words = splitWords(s);
    std::string_view keyword = words.front();
    if (keyword == "level") {
      level(words, lineNo);
    } else if (keyword == "green" || keyword == "yellow") {
      rule(keyword == "green" ? AnswerColour::Green : AnswerColour::Yellow, words, lineNo);
    } else if (open_ && words.size() >= 2 && words[1].size() > 0 &&
               (words[1].front() == '=' || words[1].front() == '[')) {
      fail(lineNo, "unknown colour '" + std::string(keyword) + "' (a rule is green or yellow)");
    } else {
      fail(lineNo, "unknown line '" + std::string(s) +
                       "' (expected 'level N', 'clue: ...', 'hint: ...', 'way: ...', 'steps: ...', 'tricks: ...', "
                       "'green ...' or 'yellow ...')");
    }
  }

  void level(const std::vector<std::string_view>& words, int lineNo) {
    // Closing the previous entry first puts it in the table, so the duplicate check below also
    // catches the same level written twice in a row.
    finishEntry();
    if (words.size() != 2) fail(lineNo, "expected 'level N'");
    std::int64_t n = 0;
    if (!parseWhole(words[1], n)) fail(lineNo, "bad level number '" + std::string(words[1]) + "'");
    if (n < 1 || n > AnswerTable::kLastLevel)
      fail(lineNo, "level " + std::to_string(n) + " is outside 1.." +
                       std::to_string(AnswerTable::kLastLevel));
    if (const AnswerEntry* earlier = table_.find(static_cast<int>(n)))
      fail(lineNo, "level " + std::to_string(n) + " already has an entry (line " +
                       std::to_string(earlier->line) + ")");
    entry_ = AnswerEntry{};
    entry_.level = static_cast<int>(n);
    entry_.line = lineNo;
    open_ = true;
    // Belongs to the entry, not the table: left set, it would make the next level's green rule
    // look like a second one.
    greenLine_ = 0;
  }

  void clue(std::string_view text, int lineNo) {
    if (!open_) fail(lineNo, "clue before any 'level N' line");
    // Refusing an empty clue is what lets an empty entry_.clue mean "none seen yet", both here and
    // in finishEntry().
    if (text.empty()) fail(lineNo, "empty clue");
    if (!entry_.clue.empty())
      fail(lineNo, "second clue for level " + std::to_string(entry_.level));
    entry_.clue = std::string(text);
  }

  void hint(std::string_view text, int lineNo) {
    if (!open_) fail(lineNo, "hint before any 'level N' line");
    if (text.empty()) fail(lineNo, "empty hint");
    if (!entry_.way.empty()) fail(lineNo, "hint after the way: the hints come first");
    if (entry_.hints.size() == 2) fail(lineNo, "third hint for level " + std::to_string(entry_.level));
    entry_.hints.emplace_back(text);
  }

  void way(std::string_view text, int lineNo) {
    if (!open_) fail(lineNo, "way before any 'level N' line");
    if (text.empty()) fail(lineNo, "empty way");
    if (!entry_.way.empty()) fail(lineNo, "second way for level " + std::to_string(entry_.level));
    // Together with the checks in hint() and finishEntry(), this means a stored entry has either
    // two hints and a way or neither.
    if (entry_.hints.size() != 2)
      fail(lineNo, "level " + std::to_string(entry_.level) + " needs two hints before its way");
    entry_.way = std::string(text);
  }

  void steps(std::string_view text, int lineNo) {
    if (!open_) fail(lineNo, "steps before any 'level N' line");
    // Lines count from 1, so 0 in stepsLine means no steps line has been seen; tricksLine and
    // greenLine_ work the same way.
    if (entry_.stepsLine != 0)
      fail(lineNo, "second steps line for level " + std::to_string(entry_.level) + " (the first is on line " +
                       std::to_string(entry_.stepsLine) + ")");
    // split() gives at least one piece, so a bare "steps:" fails as an empty step, as does a
    // trailing '|'.
    for (std::string_view step : split(text, '|')) {
      if (step.empty()) fail(lineNo, "empty step (steps are separated by ' | ')");
      entry_.steps.emplace_back(step);
    }
    entry_.stepsLine = lineNo;
  }

  void tricks(std::string_view text, int lineNo) {
    if (!open_) fail(lineNo, "tricks before any 'level N' line");
    if (entry_.tricksLine != 0)
      fail(lineNo, "second tricks line for level " + std::to_string(entry_.level) + " (the first is on line " +
                       std::to_string(entry_.tricksLine) + ")");
    const std::vector<std::string>& known = knownTricks();
    for (std::string_view trick : split(text, ',')) {
      if (trick.empty()) fail(lineNo, "empty trick (tricks are separated by ', ')");
      // Names must match the list exactly, including case; the error spells out the whole list.
      if (std::find(known.begin(), known.end(), trick) == known.end()) {
        std::string list;
        for (const std::string& k : known) list += (list.empty() ? "" : ", ") + k;
        fail(lineNo, "unknown trick '" + std::string(trick) + "' (the tricks are " + list + ")");
      }
      if (std::find(entry_.tricks.begin(), entry_.tricks.end(), trick) != entry_.tricks.end())
        fail(lineNo, "trick '" + std::string(trick) + "' named twice");
      entry_.tricks.emplace_back(trick);
    }
    entry_.tricksLine = lineNo;
  }

  void rule(AnswerColour colour, const std::vector<std::string_view>& words, int lineNo) {
    if (!open_) fail(lineNo, "rule before any 'level N' line");
    AnswerRule r;
    r.colour = colour;
    r.line = lineNo;
    if (words.size() < 2) fail(lineNo, "rule without a condition");
    // Conditions stand at odd places and "or" at even ones: in "green =5 or [10,20)" word 1 is =5,
    // word 2 is "or" and word 3 is the range.
    for (std::size_t i = 1; i < words.size(); ++i) {
      bool wantCondition = (i % 2) == 1;
      if (wantCondition) {
        r.conditions.push_back(condition(words[i], lineNo));
      } else if (words[i] != "or") {
        fail(lineNo, "expected 'or' between conditions, found '" + std::string(words[i]) + "'");
      }
    }
    // An odd word count means the line ends on an "or", as in "green =5 or" with three words.
    if (words.size() % 2 == 1) fail(lineNo, "'or' without a condition after it");
    // A level takes one green rule but any number of yellow ones, which are kept in the order
    // written.
    if (colour == AnswerColour::Green) {
      if (greenLine_ != 0)
        fail(lineNo, "second green rule for level " + std::to_string(entry_.level) +
                         " (the first is on line " + std::to_string(greenLine_) + ")");
      greenLine_ = lineNo;
    }
    entry_.rules.push_back(std::move(r));
  }

  std::int64_t number(std::string_view s, int lineNo, std::int64_t largest) const {
    std::int64_t v = 0;
    if (!allDigits(s)) fail(lineNo, "'" + std::string(s) + "' is not a whole number");
    // readTyped() drops leading zeros, so a code written as 007 could not be told from 7. A lone 0
    // passes here and is refused below.
    if (s.size() > 1 && s.front() == '0')
      fail(lineNo, "number '" + std::string(s) + "' starts with 0 (leading zeros vanish on the keypad)");
    if (!parseWhole(s, v) || v > largest)
      fail(lineNo, "number '" + std::string(s) + "' is longer than the display's " +
                       std::to_string(kDisplayDigits) + " digits");
    if (v == 0) fail(lineNo, "0 matches no typed code (a blank display is always red)");
    return v;
  }

  // Gets a single word, so a range must be written without spaces: "[10, 20)" arrives as "[10,"
  // and is refused. Every path either returns a checked condition or ends in fail(), which throws.
  AnswerCondition condition(std::string_view s, int lineNo) {
    const std::string expected =
        "bad condition '" + std::string(s) + "' (expected =N, [A,B), [A,B] or =NAME of a run-time code)";
    AnswerCondition c;
    if (s.front() == '=') {
      std::string_view rest = s.substr(1);
      // A name starts with a letter and a number has only digits, so the two forms after '='
      // cannot be confused.
      if (isName(rest)) {
        c.kind = ConditionKind::RunCode;
        c.name = std::string(rest);
      } else if (allDigits(rest)) {
        c.kind = ConditionKind::Equals;
        c.low = number(rest, lineNo, kLargestCode);
      } else {
        fail(lineNo, expected);
      }
      return c;
    }
    // Five characters is the shortest range, such as "[1,2)".
    if (s.front() == '[' && s.size() >= 5 && (s.back() == ')' || s.back() == ']')) {
      std::string_view inner = s.substr(1, s.size() - 2);
      std::size_t comma = inner.find(',');
      if (comma == std::string_view::npos || inner.find(',', comma + 1) != std::string_view::npos)
        fail(lineNo, expected);
      std::string_view a = inner.substr(0, comma);
      std::string_view b = inner.substr(comma + 1);
      if (!allDigits(a) || !allDigits(b)) fail(lineNo, expected);
      c.kind = ConditionKind::Range;
      c.highIncluded = s.back() == ']';
      c.low = number(a, lineNo, kLargestCode);
      // An excluded end may be 100000000, so "[5,100000000)" still reaches the largest code,
      // 99999999.
      c.high = number(b, lineNo, c.highIncluded ? kLargestCode : kLargestCode + 1);
      // "[7,7]" holds the one code 7 and is allowed; "[7,7)" holds nothing and is refused.
      if (c.high < c.low || (c.high == c.low && !c.highIncluded))
        fail(lineNo, "empty range '" + std::string(s) + "'");
      return c;
    }
    fail(lineNo, expected);
  }

  // Makes the checks that need the whole entry, then stores it. Faults are told at the entry's
  // level line, since what is missing has no line of its own. Does nothing when no entry is open,
  // as before the first level.
  void finishEntry() {
    if (!open_) return;
    open_ = false;
    if (entry_.clue.empty())
      fail(entry_.line, "level " + std::to_string(entry_.level) + " has no clue line");
    if (!entry_.hints.empty() && entry_.way.empty())
      fail(entry_.line, "level " + std::to_string(entry_.level) + " has hints but no way");
    if (entry_.rules.empty()) {
      if (!entry_.finished())
        fail(entry_.line, "level " + std::to_string(entry_.level) +
                              " has no rules: a level opened only by its puzzle needs its hints and way");
    } else if (greenLine_ == 0) {
      fail(entry_.line, "level " + std::to_string(entry_.level) + " has no green rule");
    }
    // add() cannot refuse the entry here, because level() has already checked the range and that
    // the level is new. entry_ is left moved-from until level() assigns a fresh one.
    table_.add(std::move(entry_));
  }

  const std::string& file_;
  AnswerTable table_;
  AnswerEntry entry_;
  bool open_ = false;
  int greenLine_ = 0;
};

// The typed number: its digits without leading zeros, and its value when it fits in 18 digits.
struct TypedNumber {
  std::string text;
  // False when more than 18 digits remain; value then stays 0 and must not be used, while text is
  // still complete.
  bool fits = true;
  std::uint64_t value = 0;
};

TypedNumber readTyped(std::string_view display) {
  TypedNumber t;
  for (char c : display) {
    if (c < '0' || c > '9') continue;
    // Only zeros before the first other digit are dropped: "00120" gives "120", and a display of
    // zeros gives an empty text.
    if (t.text.empty() && c == '0') continue;
    t.text.push_back(c);
  }
  // Eighteen digits always fit in 64 bits, so the sum below cannot overflow.
  if (t.text.size() > 18) {
    t.fits = false;
    return t;
  }
  for (char c : t.text) t.value = t.value * 10 + static_cast<std::uint64_t>(c - '0');
  return t;
}

// Fixed numbers and ranges compare by value, run-time codes by text. A number too long for a value
// can therefore still match a run-time code, but never the other two kinds.
bool holds(const AnswerCondition& c, const TypedNumber& n, const RunCodeLookup& codes) {
  switch (c.kind) {
    case ConditionKind::Equals:
      return n.fits && n.value == static_cast<std::uint64_t>(c.low);
    case ConditionKind::Range: {
      if (!n.fits || n.value < static_cast<std::uint64_t>(c.low)) return false;
      std::uint64_t high = static_cast<std::uint64_t>(c.high);
      return c.highIncluded ? n.value <= high : n.value < high;
    }
    case ConditionKind::RunCode: {
      // Without a lookup, or when the lookup knows no such name, the condition simply does not
      // hold.
      if (n.text.empty() || !codes) return false;
      std::optional<std::string> code = codes(c.name);
      return code && *code == n.text;
    }
  }
  return false;
}

}  // namespace

// The one list of trick names, built on first use; the parser accepts no others and quotes it in
// its error.
const std::vector<std::string>& knownTricks() {
  static const std::vector<std::string> tricks = {
      "read",   "count", "sum",    "question", "sequence", "dial",  "time",  "date",  "letters", "order",
      "colour", "shape", "mirror", "hidden",   "which",    "decoy", "words", "roman", "puzzle"};
  return tricks;
}

bool AnswerTable::add(AnswerEntry entry) {
  if (entry.level < 1 || entry.level > kLastLevel) return false;
  // One signed number per level says where its entry is: 0 none, n > 0 is entries_[n - 1], n < 0
  // is puzzles_[-n - 1]. The third entry without rules gets -3 and is found at puzzles_[2]. The
  // slot is set after the push, so the size is already the 1-based place.
  long& slot = index_[static_cast<std::size_t>(entry.level)];
  if (slot != 0) return false;
  if (entry.rules.empty()) {
    puzzles_.push_back(std::move(entry));
    slot = -static_cast<long>(puzzles_.size());
  } else {
    entries_.push_back(std::move(entry));
    slot = static_cast<long>(entries_.size());
  }
  return true;
}

const AnswerEntry* AnswerTable::find(int level) const {
  if (level < 1 || level > kLastLevel) return nullptr;
  long slot = index_[static_cast<std::size_t>(level)];
  if (slot == 0) return nullptr;
  return slot > 0 ? &entries_[static_cast<std::size_t>(slot - 1)] : &puzzles_[static_cast<std::size_t>(-slot - 1)];
}

std::string AnswerTable::clueFor(int level) const {
  const AnswerEntry* e = find(level);
  return e ? e->clue : std::string();
}

AnswerTable parseAnswerTable(std::string_view text, const std::string& fileName) {
  return Parser(fileName).run(text);
}

AnswerTable loadAnswerTable(const std::string& path) {
  std::error_code ec;
  // Some platforms let a directory be opened as a stream, so it is ruled out first. The error_code
  // forms keep these checks from throwing filesystem errors of their own.
  if (std::filesystem::exists(path, ec) && !std::filesystem::is_regular_file(path, ec))
    throw ContentError::at(path, 0, "the answer table is not a file");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ContentError::at(path, 0, "cannot open the answer table");
  std::ostringstream buffer;
  // An empty file passes this function and is refused by the parser for having no entries.
  buffer << in.rdbuf();
  if (in.bad()) throw ContentError::at(path, 0, "cannot read the answer table");
  return parseAnswerTable(buffer.str(), path);
}

std::string answerVerdict(const AnswerTable& table, int level, std::string_view display,
                          const RunCodeLookup& codes) {
  std::string result = "red";
  TypedNumber typed = readTyped(display);
  if (typed.text.empty()) return result;  // 0 matches no rule
  const AnswerEntry* entry = table.find(level);
  if (!entry) return result;
  // The last rule that holds wins, because the break leaves only the inner loop. With "green =50"
  // followed by "yellow [40,60)", typing 50 gives yellow; with the two rules swapped it gives
  // green. A level without rules stays red.
  for (const AnswerRule& rule : entry->rules) {
    for (const AnswerCondition& c : rule.conditions) {
      if (holds(c, typed, codes)) {
        result = colourName(rule.colour);
        break;
      }
    }
  }
  return result;
}

const char* colourName(AnswerColour colour) {
  return colour == AnswerColour::Green ? "green" : "yellow";
}

std::string formatCondition(const AnswerCondition& c) {
  switch (c.kind) {
    case ConditionKind::Equals:
      return "=" + std::to_string(c.low);
    case ConditionKind::Range:
      return "[" + std::to_string(c.low) + "," + std::to_string(c.high) +
             (c.highIncluded ? "]" : ")");
    case ConditionKind::RunCode:
      return "=" + c.name;
  }
  return "";
}

// Writes one line per rule, such as "12 green =45 or [50,60)", in stored order. Levels without
// rules are kept in the other list and do not appear.
std::string formatAnswerTable(const AnswerTable& table) {
  std::string out;
  for (const AnswerEntry& e : table.entries()) {
    for (const AnswerRule& r : e.rules) {
      out += std::to_string(e.level);
      out += ' ';
      out += colourName(r.colour);
      for (std::size_t i = 0; i < r.conditions.size(); ++i) {
        out += i == 0 ? " " : " or ";
        out += formatCondition(r.conditions[i]);
      }
      out += '\n';
    }
  }
  return out;
}

}  // namespace korvane
