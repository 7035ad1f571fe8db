#pragma once
// The game's icon: its safe picture (content/pictures/sprSafe.svg) centred on a transparent
// square, for the window, the launcher and the icon theme.
#include <string>

struct SDL_Surface;

namespace korvane {

inline constexpr const char* kIconPicture = "sprSafe";

// The picture's SVG text made square: the root element gets a square viewBox around the
// picture with a small margin, and the side `size` pixels (0 keeps the picture's own units).
// "" when the text has no root element with a width and a height.
std::string squareIconSvg(const std::string& svg, int size = 0);

// The icon rasterised at size x size pixels, or nullptr (with SDL's error set) when the file
// cannot be read or drawn. The caller frees the surface.
SDL_Surface* iconSurface(const std::string& svgFile, int size);

}  // namespace korvane
