#pragma once
// The pictures the game's code names, each with the file and line naming it; the list is made
// from the sources when the game is built (tools/code_pictures.cmake).
#include <vector>

#include "engine/picture.h"

namespace korvane {

const std::vector<NamedPicture>& picturesNamedInCode();

}  // namespace korvane
