#pragma once
// The praise list: the compliments the praise screen shows after a level is solved.
// A table of entries at whole-number indexes 1 to 150 (index 26 always empty) and one
// fallback text. The praise screen draws r from 1 to kLastDraw and shows pick(r).
// The file format is described at the top of content/praise.txt.
#include <map>
#include <string>
#include <utility>

namespace korvane {

class PraiseList {
 public:
  static constexpr int kFirstIndex = 1;
  static constexpr int kLastIndex = 150;
  static constexpr int kEmptyIndex = 26;     // never has an entry; its draw shows the fallback
  static constexpr int kLastDraw = 151;      // draws run from kFirstIndex to kLastDraw
  static constexpr int kMaxTextLength = 79;  // characters, each "#" counted
  static constexpr int kMaxLineLength = 51;  // characters between line breaks
  static constexpr int kMaxLines = 2;

  // The entry at index r, or the fallback when r has no entry (26, 151, out of range, unset).
  const std::string& pick(int r) const;

  const std::map<int, std::string>& entries() const { return entries_; }
  const std::string& fallback() const { return fallback_; }

 private:
  PraiseList(std::map<int, std::string> entries, std::string fallback)
      : entries_(std::move(entries)), fallback_(std::move(fallback)) {}
  friend PraiseList parsePraiseList(const std::string& text, const std::string& fileName);

  std::map<int, std::string> entries_;
  std::string fallback_;
};

// Reads the praise list from `text`; faults throw ContentError naming fileName:line.
PraiseList parsePraiseList(const std::string& text, const std::string& fileName);

// Reads the praise list file at `path`. A file that cannot be read throws ContentError
// for line 0.
PraiseList loadPraiseList(const std::string& path);

}  // namespace korvane
