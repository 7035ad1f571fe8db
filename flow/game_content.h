#pragma once
// The game's content that the flow scenes read: the answer table and the praise list, and the
// two settings fixed at build time. Kept as game-wide values of the world.
#include <optional>
#include <string>

#include "flow/answer_rules.h"
#include "flow/praise_list.h"

namespace korvane {

class World;
class LevelBook;

struct GameContent {
  std::optional<AnswerTable> answers;
  std::optional<PraiseList> praise;
  std::string adUnitId;
  std::string hintsUrl;
};

// Every run-time code (=NAME) the table names is made by its own level's module; else a
// ContentError at the rule's line of `file`.
void checkRunCodes(const AnswerTable& table, const LevelBook& levels, const std::string& file);

// The two settings fixed at build time, kept in the world.
void installGameSettings(World& world, const std::string& adUnitId, const std::string& hintsUrl);
// Loads content/answers.txt and content/praise.txt into the world; faults throw ContentError.
void installGameContent(World& world, const std::string& contentDir);

}  // namespace korvane
