#pragma once
// The rules of level 32's animal code over plain values: the seven animals, the digit each one
// stands for, and the code four drawn animals spell.
#include <array>
#include <string>

namespace korvane::animals {

struct Animal {
  const char* name;
  const char* picture;
  int digit;
};

// The seven animals in draw order (a draw of 0 is the elephant ... 6 the leopard).
inline constexpr int kAnimalCount = 7;
extern const Animal kAnimals[kAnimalCount];

// The animal of a draw; draws outside 0 to 6 are clamped to the nearest animal.
const Animal& animalOf(int draw);

// The code of four draws: their digits joined as text, place 1 first.
std::string codeOf(const std::array<int, 4>& draws);

}  // namespace korvane::animals
