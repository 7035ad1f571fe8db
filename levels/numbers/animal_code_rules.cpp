/*
 * One table row holds both picture and digit, so a draw used for showing an animal and for
 * spelling the code gives matching results.
 */
#include "levels/numbers/animal_code_rules.h"

namespace korvane::animals {

const Animal kAnimals[kAnimalCount] = {
    {"elephant", "sprElephant", 3}, {"lion", "sprLion", 4}, {"snake", "sprSnake", 7},     {"giraffe", "sprGiraffe", 2},
    {"zebra", "sprZebra", 9},       {"bear", "sprBear", 8}, {"leopard", "sprLeapard", 6},
};

const Animal& animalOf(int draw) {
  if (draw < 0) draw = 0;
  if (draw >= kAnimalCount) draw = kAnimalCount - 1;
  return kAnimals[draw];
}

std::string codeOf(const std::array<int, 4>& draws) {
  std::string code;
  // Draws 0, 2, 4, 1 give "3794".
  for (int d : draws) code += std::to_string(animalOf(d).digit);
  return code;
}

}  // namespace korvane::animals
