#include "levels/boards/chess.h"

#include "core/level_book.h"
#include "core/level_frame.h"
#include "engine/world.h"

namespace korvane {

namespace {

constexpr double kSquareDepth = 10;
constexpr double kPieceDepth = 5;
constexpr double kControllerDepth = 2;  // in front of the pieces: the chosen squares' rings
constexpr double kLabelInset = 4;    // the board's letters sit in the corners of the edge squares
constexpr double kMoveLineTop = 562;  // the move line, on the score sheet under the board
constexpr Colour kInkOnLight{0x2B, 0x2D, 0x42, 255};
constexpr Colour kPaperOnDark{0xF4, 0xEB, 0xD9, 255};

constexpr const char* kWhitePawn = "sprL30WhitePawn";
constexpr const char* kWhiteKnight = "sprWhiteKnight";

// The move line: small black letters, as the level frame leaves the text style.
void boardTextStyle(World& w, VAlign v) {
  w.setFont("fontA12");
  w.setColour(kBlack);
  w.setAlign(HAlign::Left, v);
}

// scrChessPiece: a piece's picture on the named square.
Actor* placePiece(World& w, const std::string& square, const std::string& picture) {
  double px, py;
  if (!chess::squarePosition(square, px, py)) return nullptr;
  Actor* a = w.create("objPiece", px, py);
  if (a) a->setPicture(picture);
  return a;
}

// The piece standing on a square, or nullptr.
Actor* pieceOn(World& w, const std::string& square) {
  double px, py;
  if (!chess::squarePosition(square, px, py)) return nullptr;
  for (int k = 0; Actor* a = w.find("objPiece", k); ++k)
    if (a->x == px && a->y == py) return a;
  return nullptr;
}

class ChessSquare : public Actor {
 public:
  void onCreate() override { depth = kSquareDepth; }

  void onSceneStart() override {
    square_ = setupText("eblock");
    double px, py;
    if (!chess::squarePosition(square_, px, py)) {
      world().warn("objBlack at " + std::to_string(int(x)) + "," + std::to_string(int(y)) + ": eblock \"" + square_ +
                   "\" is not a square from A1 to H8; taps on it are ignored");
      square_.clear();
      return;
    }
    int file = square_[0] - 'A' + 1, rank = square_[1] - '0';
    dark_ = (file + rank) % 2 == 0;
    setPicture(dark_ ? "sprL30Dark" : "sprL30Light");
  }

  // A tap names the square; the move line takes it when the controller is drawn.
  void onTap() override {
    if (!square_.empty()) world().values<ChessValues>().line.selectedBlock = square_;
    if (!square_.empty()) playSound(world(), sound::kPlace);
  }

  void onDraw() override {
    drawSelf();
    if (square_.empty()) return;
    // The board fills the scene's height, so its labels stand inside the edge squares, clear of
    // the pieces: a file letter in the lower right corner of each rank 1 square, a rank digit in
    // the upper right corner of each file H square; light on dark squares, dark on light ones.
    World& w = world();
    w.setFont("fontA12");
    w.setColour(dark_ ? kPaperOnDark : kInkOnLight);
    double right = x + chess::kSquareSize - kLabelInset;
    if (square_[1] == '1') {
      w.setAlign(HAlign::Right, VAlign::Bottom);
      w.drawText(right, y + chess::kSquareSize - kLabelInset + 2, square_.substr(0, 1));
    }
    if (square_[0] == 'H') {
      w.setAlign(HAlign::Right, VAlign::Top);
      w.drawText(right, y + kLabelInset - 2, square_.substr(1, 1));
    }
  }

 private:
  std::string square_;
  bool dark_ = false;
};

class Piece : public Actor {
 public:
  void onCreate() override { depth = kPieceDepth; }
};

class ChessController : public Actor {
 public:
  void onCreate() override {
    depth = kControllerDepth;
    World& w = world();
    const char* start[][2] = {
        {"B7", kWhitePawn},          {"E4", kWhitePawn},          {"F4", kWhitePawn},
        {"G4", kWhitePawn},          {"H7", "sprL30WhiteQueen"},  {"F5", "sprL30WhiteRook"},
        {"A6", "sprL30BlackKing"},   {"B1", "sprL30WhiteRook"},   {"C1", "sprL30WhiteKing"},
        {"H5", "sprL30BlackBishop"},
    };
    for (const auto& p : start) placePiece(w, p[0], p[1]);
  }

  void onDraw() override {
    World& w = world();
    chess::MoveLine& line = w.values<ChessValues>().line;
    if (chess::enterMove(line) && chess::answeredMove(line) == chess::kWinningMove) promote(w);
    // The chosen squares: the from-square with a solid ring, an answered move's to-square dashed.
    double px, py;
    if (chess::squarePosition(chess::fromSquare(line), px, py)) w.drawPicture("sprL30From", px, py);
    std::string answered = chess::answeredMove(line);
    if (!answered.empty() && chess::squarePosition(answered.substr(5, 2), px, py)) w.drawPicture("sprL30To", px, py);
    // The move line on the score sheet under the board, in line with the board's left edge; the
    // mating move's answer takes two lines, and both fit above the scene's lower edge.
    boardTextStyle(w, VAlign::Top);
    w.drawText(chess::kBoardLeft, kMoveLineTop, "Move: " + line.move);
  }

 private:
  // The pawn on B7 becomes a knight on B8; entering the move again changes nothing more.
  static void promote(World& w) {
    Actor* pawn = pieceOn(w, "B7");
    if (pawn && pawn->pictureName() == kWhitePawn) pawn->destroy();
    if (!pieceOn(w, "B8")) placePiece(w, "B8", kWhiteKnight);
  }
};

}  // namespace

void registerChess(ActorTypes& types, LevelBook& levels) {
  types.add<ChessSquare>("objBlack", "sprL30Dark", {{"eblock", SetupKind::Text}});
  types.add<Piece>("objPiece", kWhitePawn);
  types.add<ChessController>("objChessPiece");
  levels.onStart(30, [](World& w) { w.values<ChessValues>() = {}; });  // an empty move line
}

}  // namespace korvane
