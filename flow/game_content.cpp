/*
 * Fills the world's shared GameContent in two independent steps, build settings and loaded tables;
 * loading does not compare run-time codes with the level modules, so checkRunCodes needs its own
 * call.
 */
#include "flow/game_content.h"

#include "core/level_book.h"
#include "engine/content_error.h"
#include "engine/world.h"

namespace korvane {

void checkRunCodes(const AnswerTable& table, const LevelBook& levels, const std::string& file) {
  for (const AnswerEntry& e : table.entries())
    for (const AnswerRule& r : e.rules)
      for (const AnswerCondition& c : r.conditions) {
        if (c.kind != ConditionKind::RunCode || levels.makesCode(e.level, c.name)) continue;
        // The condition has already failed here; this search only picks the message, naming the
        // lowest-numbered level that makes the code.
        for (int other = 1; other <= AnswerTable::kLastLevel; ++other)
          if (levels.makesCode(other, c.name))
            throw ContentError::at(file, r.line, "=" + c.name + " belongs to level " + std::to_string(other) + " only");
        throw ContentError::at(file, r.line,
                               "no module of level " + std::to_string(e.level) + " makes the code '" + c.name + "'");
      }
}

void installGameSettings(World& world, const std::string& adUnitId, const std::string& hintsUrl) {
  GameContent& c = world.values<GameContent>();
  c.adUnitId = adUnitId;
  c.hintsUrl = hintsUrl;
}

void installGameContent(World& world, const std::string& contentDir) {
  GameContent& c = world.values<GameContent>();
  c.answers = loadAnswerTable(contentDir + "/answers.txt");
  // If this load throws, the new answers are already in place while praise keeps its former value.
  c.praise = loadPraiseList(contentDir + "/praise.txt");
}

}  // namespace korvane
