#include "levels/interactions/quarter_tiles.h"

#include <vector>

#include "core/label.h"
#include "core/level_frame.h"
#include "engine/world.h"
#include "levels/interactions/quarter_tiles_rules.h"

namespace korvane {

namespace {

// Every tile and square draws its own quarter turn, afresh on every visit.
void drawStartAngle(Actor& a) {
  World& w = a.world();
  w.reseed();
  a.angle = tiles::startAngle(w.random(3));
}

// A tile of the level-4 and level-72 pictures; its piece of the picture comes from the scene.
class Rotator : public Actor {
 public:
  void onCreate() override { drawStartAngle(*this); }
  void onSceneStart() override {
    setPicture(setupText("piece"));
    depth = setupNumber("depth", 0);
  }
  void onTap() override {
    angle = tiles::rotatorTurn(angle);
    playSound(world(), sound::kTile);
  }
};

// A level-17 square: its picture is the one its type is made with.
class Square : public Actor {
 public:
  void onCreate() override { drawStartAngle(*this); }
  void onSceneStart() override { depth = setupNumber("depth", 0); }
  void onTap() override {
    angle = tiles::squareTurn(angle);
    playSound(world(), sound::kTile);
  }
};

// The code square: while every tested square stands upright it writes the code in place of its
// picture. A square missing from the scene never stands upright.
class CodeSquare : public Actor {
 public:
  void onSceneStart() override { depth = setupNumber("depth", 0); }
  void onDraw() override {
    World& w = world();
    std::vector<double> angles;
    for (const char* type : kLevel17Squares) {
      Actor* s = w.find(type);
      angles.push_back(s ? s->angle : 90);
    }
    if (!tiles::allUpright(angles)) {
      drawSelf();
      return;
    }
    w.setFont("fontA18");
    w.setColour(kBlack);
    w.textStyle().halign = HAlign::Centre;
    w.drawText(x, y, setupText("code"));
  }
};

}  // namespace

void registerQuarterTiles(ActorTypes& types, LevelBook&) {
  types.add<Rotator>("objRotator", "", {{"piece", SetupKind::Picture}, {"depth", SetupKind::Number}});
  for (const char* type : kLevel17Squares)
    types.add<Square>(type, std::string("sprL17") + (type + 3), {{"depth", SetupKind::Number}});
  types.add<CodeSquare>("objSquare1", "sprL17Square1", {{"code", SetupKind::Text}, {"depth", SetupKind::Number}});
}

}  // namespace korvane
