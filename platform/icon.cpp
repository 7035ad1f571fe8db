/*
 * Makes an SVG picture square by replacing its root tag as text, then rasterises it through
 * SDL_image from memory. A picture without a usable size becomes an empty string, which
 * iconSurface turns into nullptr.
 */
#include "platform/icon.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace korvane {

namespace {

// The number in attribute `name` of the tag, or 0.
double attribute(const std::string& tag, const std::string& name) {
  // A match counts only after a blank, newline or tab, so "stroke-width=" is not taken for
  // "width=". The quote must follow the equals sign directly; atof then stops at a unit, and
  // "64px" gives 64.
  for (std::size_t pos = tag.find(name + "="); pos != std::string::npos; pos = tag.find(name + "=", pos + 1)) {
    if (pos == 0 || (tag[pos - 1] != ' ' && tag[pos - 1] != '\n' && tag[pos - 1] != '\t')) continue;
    std::size_t q = pos + name.size() + 1;
    if (q >= tag.size() || (tag[q] != '"' && tag[q] != '\'')) return 0;
    return std::atof(tag.c_str() + q + 1);
  }
  return 0;
}

std::string number(double v) {
  std::ostringstream out;
  out << std::round(v * 100) / 100;
  return out.str();
}

}  // namespace

std::string squareIconSvg(const std::string& svg, int size) {
  std::size_t open = svg.find("<svg");
  std::size_t close = open == std::string::npos ? open : svg.find('>', open);
  if (close == std::string::npos) return {};
  const std::string tag = svg.substr(open, close - open);
  const double w = attribute(tag, "width"), h = attribute(tag, "height");
  // Written as a negated comparison so that NaN is refused along with zero and negative sizes.
  if (!(w > 0) || !(h > 0)) return {};
  // A 100 x 50 picture gets a side of 106 and the viewBox "-3 -28 106 106", which centres it.
  const double side = std::max(w, h) * 1.06;
  const std::string px = size > 0 ? std::to_string(size) : number(side);
  std::string root = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + px + "\" height=\"" + px +
                     "\" viewBox=\"" + number((w - side) / 2) + " " + number((h - side) / 2) + " " + number(side) +
                     " " + number(side) + "\"";
  // A self-closing root (an empty picture) keeps its slash.
  if (close > 0 && svg[close - 1] == '/') root += "/";
  // The old root's other attributes, its viewBox included, are not carried over, so the drawing
  // must use the units of its width and height.
  return svg.substr(0, open) + root + svg.substr(close);
}

SDL_Surface* iconSurface(const std::string& svgFile, int size) {
  std::ifstream in(svgFile, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::string svg = squareIconSvg(text.str(), size);
  // A file that cannot be opened gives empty text and ends here too.
  if (svg.empty()) {
    SDL_SetError("%s: not a picture with a width and a height", svgFile.c_str());
    return nullptr;
  }
  // The stream reads svg's own memory, so the string must outlive the load; the 1 passed below
  // makes the loader close the stream.
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!rw) return nullptr;
  SDL_Surface* s = IMG_LoadTyped_RW(rw, 1, "SVG");
  if (s && (s->w != size || s->h != size)) {
    // Rounding in the rasteriser: put it on an exact square.
    SDL_Surface* exact = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    if (exact) {
      // Copies alpha unchanged; blending onto the empty square would darken half-transparent
      // edges.
      SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
      SDL_Rect to{(size - s->w) / 2, (size - s->h) / 2, s->w, s->h};
      SDL_BlitSurface(s, nullptr, exact, &to);
    }
    SDL_FreeSurface(s);
    // When the square could not be made this is nullptr, and the caller gets no wrongly sized
    // icon.
    s = exact;
  }
  return s;
}

}  // namespace korvane
