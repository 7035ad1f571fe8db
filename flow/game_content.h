#pragma once
// The game's content that the flow scenes read: the answer table and the praise list, and the
// two settings fixed at build time. Kept as game-wide values of the world.
#include <optional>
#include <string>

#include "flow/answer_rules.h"
#include "flow/praise_list.h"

namespace korvane {

class World;

struct GameContent {
  std::optional<AnswerTable> answers;
  std::optional<PraiseList> praise;
  std::string adUnitId;
  std::string hintsUrl;
};

// Loads content/answers.txt and content/praise.txt into the world; faults throw ContentError.
void installGameContent(World& world, const std::string& contentDir, const std::string& adUnitId,
                        const std::string& hintsUrl);

}  // namespace korvane
