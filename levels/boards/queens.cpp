/*
 * Lets taps on the squares place and remove queens, with the rules choosing the slot and this code
 * keeping one picture per slot. Board and picture serials sit together in QueensValues and are
 * reset together at each start, so slot k of the board always belongs to iq[k - 1].
 */
#include "levels/boards/queens.h"

#include "core/level_book.h"
#include "core/level_frame.h"
#include "engine/world.h"

namespace korvane {

namespace {

constexpr double kSquareDepth = 10;
constexpr double kQueenDepth = 5;

void removeQueenPicture(World& w, long serial) {
  if (serial == 0) return;
  for (Actor* a : w.actors())
    if (a->serial() == serial) a->destroy();
}

// A square of the board; the two kinds differ only in the queen picture they place.
template <bool Dark>
class Square56 : public Actor {
 public:
  void onCreate() override { depth = kSquareDepth; }

  void onSceneStart() override {
    square_ = setupText("qblock");
    if (!queens::validSquare(square_)) {
      world().warn(type() + " at " + std::to_string(int(x)) + "," + std::to_string(int(y)) +
                   ": qblock \"" + square_ + "\" is not a square from A1 to H8; it takes no queens");
      // An empty name marks the square as dead, which onTap checks before it touches the board.
      square_.clear();
    }
  }

  void onTap() override {
    if (square_.empty()) return;
    World& w = world();
    QueensValues& v = w.values<QueensValues>();
    queens::TapResult t = queens::tap(v.board, square_);
    playSound(w, sound::kPlace);
    long& picture = v.iq[static_cast<std::size_t>(t.slot - 1)];
    // Needed for placements too: with all eight slots taken, the rules reuse one, and its old
    // queen's picture must go.
    removeQueenPicture(w, picture);
    picture = 0;
    if (t.removed) return;  // a removal runs no test: the door stays as it was
    const PictureInfo* p = this->picture();
    // Works from the top left corner, wherever the origin lies: x 100, originX 30 and width 60
    // give left 70 and a queen at 80.
    double left = x - (p ? p->originX : 0), top = y - (p ? p->originY : 0);
    double width = p ? p->width : 0, height = p ? p->height : 0;
    if (Actor* q = w.create(Dark ? "objQueenOnBlack" : "objQueenOnWhite", left + width / 6, top + height / 6))
      picture = q->serial();
    showSolved(w, queens::solved(v.board));
  }

 private:
  std::string square_;
};

class QueenPicture : public Actor {
 public:
  void onCreate() override { depth = kQueenDepth; }
};

}  // namespace

void registerQueens(ActorTypes& types, LevelBook& levels) {
  types.add<Square56<true>>("objBlack56", "sprL56Dark", {{"qblock", SetupKind::Text}});
  types.add<Square56<false>>("objWhite56", "sprL56Light", {{"qblock", SetupKind::Text}});
  types.add<QueenPicture>("objQueenOnBlack", "sprL56QueenOnDark");
  types.add<QueenPicture>("objQueenOnWhite", "sprL56QueenOnLight");
  levels.onStart(56, [](World& w) { w.values<QueensValues>() = {}; });
}

}  // namespace korvane
