#pragma once
// The hints page the game ships (content/hints.html), made from the level entries of the answer
// table: for every finished level a section folded shut, holding a gentle hint, a stronger one
// and the way, each behind the last; levels still to come are listed as coming.
#include <string>

#include "flow/answer_rules.h"

namespace korvane {

std::string hintsPage(const AnswerTable& table);

}  // namespace korvane
