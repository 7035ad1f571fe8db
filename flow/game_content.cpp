#include "flow/game_content.h"

#include "engine/world.h"

namespace korvane {

void installGameContent(World& world, const std::string& contentDir, const std::string& adUnitId,
                        const std::string& hintsUrl) {
  GameContent& c = world.values<GameContent>();
  c.answers = loadAnswerTable(contentDir + "/answers.txt");
  c.praise = loadPraiseList(contentDir + "/praise.txt");
  c.adUnitId = adUnitId;
  c.hintsUrl = hintsUrl;
}

}  // namespace korvane
