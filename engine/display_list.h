#pragma once
// What one frame draws, as a list of commands. The world fills it while actors draw; a backend
// paints it (the window every frame, the headless runner only when a screenshot is asked for).
#include <cstdint>
#include <string>
#include <vector>

namespace korvane {

struct Colour {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Colour& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
  std::string hex() const;  // "#RRGGBB"
  static Colour fromHex(std::uint32_t rgb) {
    return Colour{std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb), 255};
  }
};

inline constexpr Colour kBlack{0, 0, 0, 255};
inline constexpr Colour kWhite{255, 255, 255, 255};

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Middle, Bottom };

// The one game-wide text style: it stays as the last drawer left it.
struct TextStyle {
  std::string font = "fontA18";
  Colour colour = kBlack;
  HAlign halign = HAlign::Left;
  VAlign valign = VAlign::Top;
  bool operator==(const TextStyle&) const = default;
};

struct PictureInfo;

struct DrawCommand {
  enum class Kind { Picture, Text, Line, Circle, Rect };
  Kind kind = Kind::Picture;
  const PictureInfo* picture = nullptr;  // Picture
  double x = 0, y = 0;                   // Picture/Text/Circle: position; Line/Rect: first corner
  double x2 = 0, y2 = 0;                 // Line: end point; Rect: width, height
  double xscale = 1, yscale = 1;         // Picture/Text
  double angle = 0;                      // Picture, degrees counterclockwise
  double alpha = 1;                      // Picture
  double width = 1;                      // Line width; Circle radius
  Colour colour = kBlack;                // Text/Line start/Circle/Rect fill
  Colour colour2 = kBlack;               // Line end colour; Rect outline
  std::string text;                      // Text, with '#' as line break
  TextStyle style;                       // Text
  bool outlineOnly = false;              // Rect
  bool operator==(const DrawCommand&) const = default;
};

struct DisplayList {
  int width = 800, height = 600;
  Colour clear{0, 0, 0, 255};
  const PictureInfo* backdrop = nullptr;
  double backdropXScale = 1, backdropYScale = 1;
  std::vector<DrawCommand> commands;
  // Same size, clear colour, backdrop and commands: painting both gives the same pixels, so the
  // window need not paint a still frame again.
  bool operator==(const DisplayList&) const = default;
  void reset(int w, int h) {
    width = w;
    height = h;
    backdrop = nullptr;
    commands.clear();
  }
};

// Paints display lists. The window backend and the headless screenshot both implement it.
class Painter {
 public:
  virtual ~Painter() = default;
  virtual void paint(const DisplayList& list) = 0;
};

}  // namespace korvane
