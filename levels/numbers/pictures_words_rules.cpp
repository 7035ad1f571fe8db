/*
 * Maps names to numbers counted from 1, with 0 for unknown, and keeps the joins. Whichever kind is
 * tapped second makes the join and clears both selections; another tap of the same kind just
 * replaces the first choice.
 */
#include "levels/numbers/pictures_words_rules.h"

namespace korvane::pictures_words {

int pictureNumber(const std::string& name) {
  for (int k = 0; k < kPictures; ++k)
    if (name == kPictureNames[static_cast<std::size_t>(k)]) return k + 1;
  return 0;
}

int wordNumber(const std::string& text) {
  for (int j = 0; j < kWords; ++j)
    if (text == kWordTexts[static_cast<std::size_t>(j)]) return j + 1;
  return 0;
}

std::string picturePicture(int k) {
  return "sprPicture" + std::to_string(k);
}

bool solved(const Joins& joins) {
  return joins == kOwnWord;
}

void tapPicture(Board& b, int k) {
  if (k < 1 || k > kPictures) return;
  b.selectedPicture = k;
  if (b.selectedWord > 0) {
    b.dr[static_cast<std::size_t>(k - 1)] = b.selectedWord;
    b.selectedWord = 0;
    b.selectedPicture = 0;
  }
}

void tapWord(Board& b, int j) {
  if (j < 1 || j > kWords) return;
  b.selectedWord = j;
  if (b.selectedPicture > 0) {
    // With picture 2 selected, a tap on card 6 sets dr[1] to 6, the fox's own word.
    b.dr[static_cast<std::size_t>(b.selectedPicture - 1)] = j;
    b.selectedWord = 0;
    b.selectedPicture = 0;
  }
}

}  // namespace korvane::pictures_words
