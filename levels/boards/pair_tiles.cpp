/*
 * Runs the matching-pairs board by passing taps to the pair_tiles rules and showing the outcome on
 * the actors. The tiles, the controller and the note share one PairTilesValues. A level start
 * fills it with a fresh deal, and a tile copies its motif from it in onSceneStart, so the deal has
 * to be in place first. A mismatch leaves two tiles up and taps locked until the controller's
 * timer 0 turns them back and releases the lock.
 */
#include "levels/boards/pair_tiles.h"

#include <array>
#include <cmath>
#include <string>

#include "core/level_book.h"
#include "core/level_frame.h"
#include "engine/world.h"

namespace korvane {

namespace pt = pair_tiles;

namespace {

constexpr const char* kSizeOfTiles = "sprBlockBlack";  // face-up motifs are this size less 10
constexpr const char* kTileBack = "sprL90TileBack";

const char* const kMotifPictures[pt::kMotifs] = {
    "sprL90Sun",      "sprL90Moon",     "sprL90Star",  "sprL90Heart",  "sprL90Leaf",
    "sprL90Fish",     "sprL90Key",      "sprL90Crown", "sprL90Anchor", "sprL90Bell",
    "sprL90Mushroom", "sprL90Umbrella", "sprL90Boat",  "sprL90Flower", "sprL90Snowflake",
};

}  // namespace

const char* motifPicture(int motif) {
  return motif >= 1 && motif <= pt::kMotifs ? kMotifPictures[motif - 1] : kTileBack;
}

namespace {

class PairTile : public Actor {
 public:
  void onCreate() override {
    black = 1;
    myPic = kTileBack;
    setPicture(myPic);
  }

  void onSceneStart() override {
    double b = setupNumber("bblock", 0);
    int k = static_cast<int>(b);
    // The cast drops any fraction, so k == b refuses a value such as 2.5, which becomes 2. A
    // refused tile keeps motif 0, and onTap then never calls the rules for it.
    tile_ = k == b && k >= 1 && k <= pt::kTiles ? k : 0;
    if (tile_ == 0) world().warn(world().sceneName() + ": objBlock90 needs bblock 1 to 30");
    motif_ = tile_ ? world().values<PairTilesValues>().pic[tile_] : 0;
    myPicShow = motifPicture(motif_);
  }

  void onTap() override {
    World& w = world();
    PairTilesValues& v = w.values<PairTilesValues>();
    if (motif_ >= 1) {
      // The rules compare motifs, not tiles, so without the face-down flag a second tap on the
      // first tile would count as a pair.
      pt::Tap t = pt::tap(v.game, motif_, black == 1);
      if (t == pt::Tap::Mismatch)
        if (Actor* ctrl = w.find("objLevel90Ctrl")) ctrl->setTimer(0, pt::kMismatchFrames);
      if (t != pt::Tap::Ignored) faceUp();
      if (t != pt::Tap::Ignored) playSound(w, sound::kTile);
    }
    showSolved(w, pt::solved(v.game));
  }

  void faceUp() {
    setPicture(myPicShow);
    const PictureInfo* size = world().picture(kSizeOfTiles);
    const PictureInfo* p = picture();
    if (size && p && p->width > 0 && p->height > 0) {
      // Motif art of different sizes fills the same area: with a block 100 wide, a motif 45 wide
      // gets xscale 2.
      xscale = (size->width - 10) / p->width;
      yscale = (size->height - 10) / p->height;
    }
    black = 0;
  }

  void faceDown() {
    setPicture(myPic);
    // faceUp left the motif's scale on the actor, and the back is shown unscaled.
    xscale = yscale = 1;
    black = 1;
  }

  int motif() const { return motif_; }

  int black = 1;                 // 1 while face down
  std::string myPic, myPicShow;  // back and motif pictures

 private:
  int tile_ = 0, motif_ = 0;
};

// Turns a mismatch back with its timer 0, and shows the turns left at its place.
class PairsCtrl : public Actor {
 public:
  void onTimer(int k) override {
    if (k != 0) return;
    World& w = world();
    PairTilesValues& v = w.values<PairTilesValues>();
    for (int i = 0; Actor* a = w.find("objBlock90", i); ++i) {
      auto* t = dynamic_cast<PairTile*>(a);
      // The selected motifs are enough to find the two tiles: their twins are still face down, and
      // pairs already found have other motifs. This loop must run before turnBack, which sets both
      // selections to 0.
      if (t && t->black == 0 && (t->motif() == v.game.select1 || t->motif() == v.game.select2)) t->faceDown();
    }
    pt::turnBack(v.game);
  }

  void onDraw() override {
    World& w = world();
    w.setColour(kBlack);
    w.setFont("fontA26B");
    w.setAlign(HAlign::Centre, VAlign::Middle);
    w.drawText(x, y, std::to_string(w.values<PairTilesValues>().game.turnsLeft));
  }
};

// Below the turns: once no turns are left, a note that points at the reset button; once all
// pairs are found, confetti over the whole stage.
class PairsNote : public Actor {
 public:
  void onCreate() override { depth = -500; }

  void onStep() override {
    // Counts from the win on, so the confetti starts from frame 0.
    if (pt::solved(world().values<PairTilesValues>().game)) ++wonFrames_;
  }

  void onDraw() override {
    World& w = world();
    const pt::Game& g = w.values<PairTilesValues>().game;
    // The last allowed mismatch brings this note up at once, while its two tiles still show. The
    // controller turns them back as usual, but tap keeps refusing because turnsLeft is 0.
    if (pt::lost(g)) {
      w.drawPicture("sprL90Note", x, y);
      w.setFont("fontA18");
      w.setColour(Colour::fromHex(0x9B2C2C));
      w.setAlign(HAlign::Centre, VAlign::Middle);
      w.drawText(x, y - 18, "No misses left!");
      w.setFont("fontA18");
      w.setColour(Colour::fromHex(0x2B2D42));
      w.drawText(x, y + 14, "Tap the reset button#for a new deal", 0.8, 0.8);
    } else if (pt::solved(g)) {
      w.drawPicture("sprL90NoteWon", x, y);
      w.setFont("fontA18");
      w.setColour(Colour::fromHex(0x2E9E5B));
      w.setAlign(HAlign::Centre, VAlign::Middle);
      w.drawText(x, y - 12, "All pairs found!");
      w.setFont("fontA12");
      w.setColour(Colour::fromHex(0x2B2D42));
      w.drawText(x, y + 14, "The last safe is open");
      confetti();
    }
  }

 private:
  // Paper pieces falling and swaying, each on its own path, drawn from simple sums.
  void confetti() {
    static const Colour kColours[] = {Colour::fromHex(0xE76F51), Colour::fromHex(0xE9C46A), Colour::fromHex(0x2A9D8F),
                                      Colour::fromHex(0xF4A261), Colour::fromHex(0x4F86C6), Colour::fromHex(0x2E9E5B)};
    World& w = world();
    for (int i = 0; i < 80; ++i) {
      double speed = 3 + (i * 37 % 23) / 8.0;
      double px = 30 + (i * 89 % 570) + 12 * std::sin((wonFrames_ + i * 11) / 9.0);
      // fmod keeps the sign of its first argument, so a piece stays above -20 and is skipped until
      // it has covered its own delay; after that it wraps every 640. Piece 1 has speed 4.75 and
      // delay 53: frame 11 gives -20.75, frame 12 gives -16 and is drawn.
      double py = std::fmod(wonFrames_ * speed - (i * 53 % 300), 640.0) - 20;
      if (py < -20) continue;
      const Colour& c = kColours[i % 6];
      if (i % 3 == 0)
        w.drawCircle(px, py, 4, c);
      else
        w.drawRect(px, py, i % 2 ? 10 : 6, i % 2 ? 6 : 10, c, c);
    }
  }
  long wonFrames_ = 0;
};

}  // namespace

void registerPairTiles(ActorTypes& types, LevelBook& levels) {
  types.add<PairsCtrl>("objLevel90Ctrl");
  types.add<PairTile>("objBlock90", kTileBack, {{"bblock", SetupKind::Number}});
  types.add<PairsNote>("objL90Note");
  // Every start: a new game and a new deal of the motifs.
  levels.onStart(90, [](World& w) {
    PairTilesValues& v = w.values<PairTilesValues>();
    v.game = pt::Game{};
    w.reseed();
    std::array<int, pt::kTiles> draws{};
    for (int& j : draws) j = w.random(pt::kTiles - 1) + 1;
    v.pic = pt::deal(draws);
  });
}

}  // namespace korvane
