#pragma once
// The rules of level 58's pictures and words: which picture and which card a name stands for,
// and when every picture is joined to the card with its own name.
#include <array>
#include <string>

namespace korvane::pictures_words {

inline constexpr int kPictures = 5;
inline constexpr int kWords = 14;

// The names of the five pictures, picture 1 first.
inline constexpr std::array<const char*, kPictures> kPictureNames = {"owl", "fox", "frog", "snail", "whale"};
// The fourteen card texts, word 1 first. Words 11, 6, 7, 8 and 9 name pictures 1 to 5; the
// other nine name animals that are not in the pictures.
inline constexpr std::array<const char*, kWords> kWordTexts = {
    "bear", "duck", "horse", "mouse", "lion", "fox", "frog", "snail", "whale", "crab", "owl", "deer", "goat", "bee"};
// The word number of each picture's own name, picture 1 first.
inline constexpr std::array<int, kPictures> kOwnWord = {11, 6, 7, 8, 9};

// The number of the picture with this name (1 to 5), 0 for any other text.
int pictureNumber(const std::string& name);
// The number of the card with this text (1 to 14), 0 for any other text.
int wordNumber(const std::string& text);
// The picture of picture number k: sprPicture1 ... sprPicture5.
std::string picturePicture(int k);

// The joins as the pictures hold them: entry k-1 is the card picture k is joined to, 0 for none.
using Joins = std::array<int, kPictures>;
// Whether every picture is joined to the card with its own name.
bool solved(const Joins& joins);

// The selection and the joins, as the taps change them.
struct Board {
  int selectedPicture = 0;  // the selected picture, 1 to 5; 0 when none
  int selectedWord = 0;     // the selected word card, 1 to 14; 0 when none
  Joins dr{};
};
// A tap on picture k (1 to 5): it is selected, and joined to the selected card if there is one.
void tapPicture(Board& b, int k);
// A tap on card j (1 to 14): it is selected, and joined to the selected picture if there is one.
void tapWord(Board& b, int j);

}  // namespace korvane::pictures_words
