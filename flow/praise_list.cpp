/*
 * Reads praise texts, one per line as an index or "fallback", a colon and the text, into a
 * PraiseList, and picks from it by number. loadPraiseList takes in the file and hands its text to
 * parsePraiseList, which judges each line with parseIndex and textFault. The first fault throws a
 * ContentError naming the file and line, so a list comes into being only when its whole text is
 * good. A fallback is compulsory because pick answers with it for a number that has no entry.
 */
#include "flow/praise_list.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/content_error.h"

namespace korvane {

namespace {

// The carriage return is among the blanks because the file is opened in binary, where a Windows
// line end leaves one behind after getline. The early return matters too: substr would throw on a
// start of npos.
std::string trim(const std::string& s) {
  const char* blanks = " \t\r";
  const auto first = s.find_first_not_of(blanks);
  if (first == std::string::npos) return "";
  const auto last = s.find_last_not_of(blanks);
  return s.substr(first, last - first + 1);
}

bool isAllDigits(const std::string& s) {
  // Refuses an empty key, and a lone sign once parseIndex has taken the sign off.
  if (s.empty()) return false;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// A key that looks like a whole number, with an optional sign. Gives false for any other key.
// Numbers too big for the table are clamped, which keeps them out of range.
bool parseIndex(const std::string& key, int& index) {
  std::string digits = key;
  bool negative = false;
  if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) {
    negative = digits[0] == '-';
    digits.erase(0, 1);
  }
  if (!isAllDigits(digits)) return false;
  long value = 0;
  for (char c : digits) {
    value = value * 10 + (c - '0');
    // Stopping here keeps a very long key from overflowing: "99999999" ends at 9999999.
    if (value > 1000000) break;
  }
  index = static_cast<int>(negative ? -value : value);
  return true;
}

// Checks one praise text; gives an empty string when it is good, else what is wrong.
std::string textFault(const std::string& text) {
  if (text.empty()) return "empty text";
  // Comes before the length checks, so that from there on one byte is one character. A tab inside
  // the text is refused as well.
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c > 0x7e) {
      return "character at column " + std::to_string(i + 1) + " of the text is not printable ASCII";
    }
  }
  if (text.size() > static_cast<std::size_t>(PraiseList::kMaxTextLength)) {
    return "text is " + std::to_string(text.size()) + " characters long, at most " +
           std::to_string(PraiseList::kMaxTextLength) + " allowed";
  }
  // '#' breaks the text into the lines it is shown on. "Well#done" has two; "Well##done" and
  // "Well#" are refused, since the part between or after the marks is empty.
  std::size_t start = 0;
  int lineNo = 0;
  while (true) {
    const auto hash = text.find('#', start);
    const std::string part =
        text.substr(start, hash == std::string::npos ? std::string::npos : hash - start);
    ++lineNo;
    if (lineNo > PraiseList::kMaxLines) {
      return "text has more than " + std::to_string(PraiseList::kMaxLines) + " lines";
    }
    if (trim(part).empty()) return "line " + std::to_string(lineNo) + " of the text is empty";
    // Measures the part untrimmed, so blanks beside a '#' count towards its length.
    if (part.size() > static_cast<std::size_t>(PraiseList::kMaxLineLength)) {
      return "line " + std::to_string(lineNo) + " of the text is " + std::to_string(part.size()) +
             " characters long, at most " + std::to_string(PraiseList::kMaxLineLength) + " allowed";
    }
    if (hash == std::string::npos) break;
    start = hash + 1;
  }
  return "";
}

}  // namespace

// The reference points into this list and must not outlive it. Any r is accepted, in range or not.
const std::string& PraiseList::pick(int r) const {
  const auto it = entries_.find(r);
  return it == entries_.end() ? fallback_ : it->second;
}

PraiseList parsePraiseList(const std::string& text, const std::string& fileName) {
  std::map<int, std::string> entries;
  std::map<int, int> entryLine;  // index -> line it was given on
  std::string fallback;
  // 0 means no fallback seen yet, as lines count from 1.
  int fallbackLine = 0;

  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    // Counted before blank lines and comments are skipped, so that messages give the file's own
    // line numbers.
    ++lineNo;
    const std::string line = trim(raw);
    if (line.empty() || line[0] == '#') continue;

    // Only the first colon divides, so a text may hold more of them.
    const auto colon = line.find(':');
    if (colon == std::string::npos) {
      throw ContentError::at(fileName, lineNo, "expected '<index>: <text>' or 'fallback: <text>'");
    }
    const std::string key = trim(line.substr(0, colon));
    const std::string value = trim(line.substr(colon + 1));
    // Worked out here but thrown only after the key has been judged, so a bad or repeated key is
    // reported ahead of a bad text.
    const std::string fault = textFault(value);

    if (key == "fallback") {
      if (fallbackLine != 0) {
        throw ContentError::at(
            fileName, lineNo,
            "fallback given twice (first at line " + std::to_string(fallbackLine) + ")");
      }
      if (!fault.empty()) throw ContentError::at(fileName, lineNo, fault);
      fallback = value;
      fallbackLine = lineNo;
      continue;
    }

    int index = 0;
    if (!parseIndex(key, index)) {
      throw ContentError::at(fileName, lineNo,
                             "unknown key '" + key + "', expected an index from " +
                                 std::to_string(PraiseList::kFirstIndex) + " to " +
                                 std::to_string(PraiseList::kLastIndex) + " or 'fallback'");
    }
    if (index < PraiseList::kFirstIndex || index > PraiseList::kLastIndex) {
      throw ContentError::at(fileName, lineNo,
                             "index " + key + " is outside " +
                                 std::to_string(PraiseList::kFirstIndex) + " to " +
                                 std::to_string(PraiseList::kLastIndex));
    }
    if (index == PraiseList::kEmptyIndex) {
      throw ContentError::at(fileName, lineNo,
                             "index " + std::to_string(PraiseList::kEmptyIndex) +
                                 " must have no entry (its draw shows the fallback)");
    }
    // Compares parsed numbers, so "7", "07" and "+7" count as the same index.
    const auto earlier = entryLine.find(index);
    if (earlier != entryLine.end()) {
      throw ContentError::at(fileName, lineNo,
                             "index " + std::to_string(index) + " given twice (first at line " +
                                 std::to_string(earlier->second) + ")");
    }
    if (!fault.empty()) throw ContentError::at(fileName, lineNo, fault);
    entries.emplace(index, value);
    entryLine.emplace(index, lineNo);
  }

  if (fallbackLine == 0) {
    throw ContentError::at(fileName, lineNo > 0 ? lineNo : 1,
                           "no fallback text (a line 'fallback: <text>')");
  }
  return PraiseList(std::move(entries), std::move(fallback));
}

PraiseList loadPraiseList(const std::string& path) {
  // With an error code these calls report failure without throwing. A path that does not exist
  // passes this test and is reported by the failed open below.
  std::error_code ec;
  if (std::filesystem::exists(path, ec) && !std::filesystem::is_regular_file(path, ec))
    throw ContentError::at(path, 0, "the praise list is not a file");
  std::ifstream file(path, std::ios::binary);
  if (!file) throw ContentError::at(path, 0, "cannot open the praise list");
  std::ostringstream text;
  // An empty file leaves the text empty, and the parser then reports the missing fallback.
  text << file.rdbuf();
  if (file.bad()) throw ContentError::at(path, 0, "cannot read the praise list");
  return parsePraiseList(text.str(), path);
}

}  // namespace korvane
