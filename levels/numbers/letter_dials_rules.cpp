/*
 * Plain functions that accept out-of-range positions: next steps from one to 1, and letterAt reads
 * it as 1.
 */
#include "levels/numbers/letter_dials_rules.h"

namespace korvane::dials {

int next(int position) {
  return position >= 1 && position < kLetters ? position + 1 : 1;
}

std::string letterAt(int position) {
  if (position < 1 || position > kLetters) position = 1;
  return std::string(1, kAlphabet[position - 1]);
}

bool spells(const std::array<std::string, 6>& letters, const std::string& word) {
  // A length mismatch fails here, which keeps word[i] in range below.
  if (word.size() != letters.size()) return false;
  for (std::size_t i = 0; i < letters.size(); ++i)
    if (letters[i] != std::string(1, word[i])) return false;
  return true;
}

}  // namespace korvane::dials
