#pragma once
// The rules of level 53's letter dials over plain values: a dial's step through "A" to "O" and
// the word test.
#include <array>
#include <string>

namespace korvane::dials {

// The dial alphabet, counted from 1 ("A") to 15 ("O").
inline constexpr const char* kAlphabet = "ABCDEFGHIJKLMNO";
inline constexpr int kLetters = 15;

// The position after `position`: one on, and after 15 ("O") back to 1 ("A").
int next(int position);
// The letter at position `position` (1 to 15) as a one-letter text; "A" for any other position.
std::string letterAt(int position);

// The six dials, place 1 first, spell `word`.
bool spells(const std::array<std::string, 6>& letters, const std::string& word);

}  // namespace korvane::dials
