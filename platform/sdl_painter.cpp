#include "platform/sdl_painter.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/content_error.h"

namespace korvane {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr std::size_t kTextCacheLimit = 1024;

SDL_Color sdl(Colour c) { return SDL_Color{c.r, c.g, c.b, c.a}; }

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The SVG text with its root width and height multiplied, so nanosvg rasterises it larger.
std::string scaledSvg(const std::string& svg, const PictureInfo& p, double k) {
  if (k == 1) return svg;
  std::size_t open = svg.find("<svg");
  std::size_t close = svg.find('>', open);
  if (open == std::string::npos || close == std::string::npos) return svg;
  std::string tag = svg.substr(open, close - open);
  auto replaceAttr = [&tag](const std::string& name, double value) {
    std::size_t pos = 0;
    while ((pos = tag.find(name + "=", pos)) != std::string::npos) {
      if (pos > 0 && (tag[pos - 1] == ' ' || tag[pos - 1] == '\n' || tag[pos - 1] == '\t')) {
        std::size_t q = pos + name.size() + 1;
        char quote = tag[q];
        std::size_t end = tag.find(quote, q + 1);
        if (end == std::string::npos) return;
        tag.replace(q + 1, end - q - 1, std::to_string(static_cast<int>(std::lround(value))));
        return;
      }
      pos += name.size();
    }
  };
  replaceAttr("width", p.width * k);
  replaceAttr("height", p.height * k);
  if (tag.find("viewBox") == std::string::npos)
    tag += " viewBox=\"0 0 " + std::to_string(p.width) + " " + std::to_string(p.height) + "\"";
  return svg.substr(0, open) + tag + svg.substr(close);
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, const std::string& fontDir, double rasterScale)
    : r_(renderer), scale_(rasterScale) {
  if (!TTF_WasInit() && TTF_Init() != 0) throw ContentError::at(fontDir, 0, std::string("fonts: ") + TTF_GetError());
  std::string list = fontDir + "/fonts.txt";
  std::istringstream in(readFile(list));
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    if (line.empty() || line[0] == '#') continue;
    std::istringstream w(line);
    std::string name, file;
    int size = 0;
    if (!(w >> name >> file >> size) || size < 4 || size > 200)
      throw ContentError::at(list, lineNo, "a font line is: NAME FILE PIXEL-SIZE");
    FontFace f;
    f.file = fontDir + "/" + file;
    f.pixelSize = size;
    std::ifstream probe(f.file);
    if (!probe) throw ContentError::at(list, lineNo, "font file '" + file + "' is missing");
    fonts_[name] = f;
  }
  if (fonts_.empty()) throw ContentError::at(list, 0, "no fonts are listed");
}

SdlPainter::~SdlPainter() {
  dropCaches();
  for (auto& [name, f] : fonts_)
    for (auto& [size, font] : f.opened) TTF_CloseFont(font);
}

void SdlPainter::dropCaches() {
  for (auto& [p, t] : pictures_)
    if (t) SDL_DestroyTexture(t);
  pictures_.clear();
  for (auto& [k, t] : texts_) SDL_DestroyTexture(t.tex);
  texts_.clear();
}

void SdlPainter::setRasterScale(double scale) {
  if (scale == scale_) return;
  dropCaches();
  scale_ = scale;
}

TTF_Font* SdlPainter::font(const std::string& name, double factor, int& rasterSize, int& pixelSize) {
  auto it = fonts_.find(name);
  if (it == fonts_.end()) it = fonts_.find("fontA18");
  if (it == fonts_.end()) return nullptr;
  FontFace& f = it->second;
  pixelSize = f.pixelSize;
  rasterSize = std::clamp(static_cast<int>(std::lround(f.pixelSize * factor)), 4, 400);
  auto open = f.opened.find(rasterSize);
  if (open == f.opened.end()) open = f.opened.emplace(rasterSize, TTF_OpenFont(f.file.c_str(), rasterSize)).first;
  return open->second;
}

SDL_Texture* SdlPainter::pictureTexture(const PictureInfo* p) {
  auto it = pictures_.find(p);
  if (it != pictures_.end()) return it->second;
  std::string svg = scaledSvg(readFile(p->file), *p, scale_);
  SDL_Texture* tex = nullptr;
  if (SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()))) {
    if (SDL_Surface* s = IMG_LoadTyped_RW(rw, 1, "SVG")) {
      tex = SDL_CreateTextureFromSurface(r_, s);
      if (tex) {
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
      }
      SDL_FreeSurface(s);
    }
  }
  pictures_[p] = tex;
  return tex;
}

void SdlPainter::paint(const DisplayList& list) {
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r_, list.clear.r, list.clear.g, list.clear.b, 255);
  SDL_RenderClear(r_);
  if (list.backdrop) {
    DrawCommand b;
    b.picture = list.backdrop;
    b.x = list.backdrop->originX;
    b.y = list.backdrop->originY;
    b.xscale = list.backdropXScale;
    b.yscale = list.backdropYScale;
    // The backdrop covers the cleared frame: copying it without blending gives the same pixels.
    if (SDL_Texture* tex = pictureTexture(b.picture)) {
      SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
      drawPicture(b);
      SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    }
  }
  for (const DrawCommand& c : list.commands) {
    switch (c.kind) {
      case DrawCommand::Kind::Picture: drawPicture(c); break;
      case DrawCommand::Kind::Text: drawText(c); break;
      case DrawCommand::Kind::Line: drawLine(c); break;
      case DrawCommand::Kind::Circle: drawCircle(c); break;
      case DrawCommand::Kind::Rect: drawRect(c); break;
    }
  }
  if (texts_.size() > kTextCacheLimit) {
    for (auto& [k, t] : texts_) SDL_DestroyTexture(t.tex);
    texts_.clear();
  }
}

void SdlPainter::drawPicture(const DrawCommand& c) {
  SDL_Texture* tex = pictureTexture(c.picture);
  if (!tex) return;
  const PictureInfo& p = *c.picture;
  double ax = std::fabs(c.xscale), ay = std::fabs(c.yscale);
  // With a mirrored axis the reference point is measured from the other edge.
  double ox = (c.xscale < 0 ? p.width - p.originX : p.originX) * ax;
  double oy = (c.yscale < 0 ? p.height - p.originY : p.originY) * ay;
  SDL_FRect dst{static_cast<float>(c.x - ox), static_cast<float>(c.y - oy), static_cast<float>(p.width * ax),
                static_cast<float>(p.height * ay)};
  SDL_FPoint centre{static_cast<float>(ox), static_cast<float>(oy)};
  int flip = SDL_FLIP_NONE;
  if (c.xscale < 0) flip |= SDL_FLIP_HORIZONTAL;
  if (c.yscale < 0) flip |= SDL_FLIP_VERTICAL;
  SDL_SetTextureAlphaMod(tex, static_cast<Uint8>(std::lround(std::clamp(c.alpha, 0.0, 1.0) * 255)));
  if (c.angle == 0 && flip == SDL_FLIP_NONE) {
    SDL_RenderCopyF(r_, tex, nullptr, &dst);  // far cheaper on the software renderer
    return;
  }
  SDL_RenderCopyExF(r_, tex, nullptr, &dst, -c.angle, &centre, static_cast<SDL_RendererFlip>(flip));
}

void SdlPainter::drawText(const DrawCommand& c) {
  if (c.text.empty() || c.xscale == 0 || c.yscale == 0) return;
  // Rasterised at the larger text scale times the raster scale, so scaled text stays sharp.
  double textScale = std::max(std::fabs(c.xscale), std::fabs(c.yscale));
  int size = 0, base = 0;
  TTF_Font* f = font(c.style.font, scale_ * textScale, size, base);
  if (!f) return;
  double unit = static_cast<double>(base) / size;  // scene pixels per raster pixel at text scale 1
  std::vector<std::string> lines;
  std::string cur;
  for (char ch : c.text) {
    if (ch == '#') {
      lines.push_back(cur);
      cur.clear();
    } else {
      cur += ch;
    }
  }
  lines.push_back(cur);
  double skip = TTF_FontLineSkip(f) * unit * std::fabs(c.yscale);
  double total = skip * static_cast<double>(lines.size());
  double top = c.y;
  if (c.style.valign == VAlign::Middle) top -= total / 2;
  if (c.style.valign == VAlign::Bottom) top -= total;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    std::string key = c.style.font + '\x1f' + std::to_string(size) + '\x1f' + c.colour.hex() + '\x1f' + lines[i];
    auto it = texts_.find(key);
    if (it == texts_.end()) {
      SDL_Surface* surf = TTF_RenderUTF8_Blended(f, lines[i].c_str(), sdl(c.colour));
      if (!surf) continue;
      TextTex t{SDL_CreateTextureFromSurface(r_, surf), surf->w, surf->h};
      SDL_FreeSurface(surf);
      if (!t.tex) continue;
      SDL_SetTextureScaleMode(t.tex, SDL_ScaleModeLinear);
      it = texts_.emplace(key, t).first;
    }
    double w = it->second.w * unit * std::fabs(c.xscale), h = it->second.h * unit * std::fabs(c.yscale);
    double left = c.x;
    if (c.style.halign == HAlign::Centre) left -= w / 2;
    if (c.style.halign == HAlign::Right) left -= w;
    SDL_FRect dst{static_cast<float>(left), static_cast<float>(top + skip * static_cast<double>(i)),
                  static_cast<float>(w), static_cast<float>(h)};
    SDL_RenderCopyF(r_, it->second.tex, nullptr, &dst);
  }
}

void SdlPainter::drawLine(const DrawCommand& c) {
  double dx = c.x2 - c.x, dy = c.y2 - c.y, len = std::hypot(dx, dy);
  if (len == 0) return;
  double nx = -dy / len * c.width / 2, ny = dx / len * c.width / 2;
  SDL_Color a = sdl(c.colour), b = sdl(c.colour2);
  auto v = [](double x, double y, SDL_Color col) {
    return SDL_Vertex{SDL_FPoint{static_cast<float>(x), static_cast<float>(y)}, col, SDL_FPoint{0, 0}};
  };
  SDL_Vertex vs[4] = {v(c.x + nx, c.y + ny, a), v(c.x - nx, c.y - ny, a), v(c.x2 - nx, c.y2 - ny, b),
                      v(c.x2 + nx, c.y2 + ny, b)};
  int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(r_, nullptr, vs, 4, idx, 6);
}

void SdlPainter::drawCircle(const DrawCommand& c) {
  const int n = 48;
  std::vector<SDL_Vertex> vs;
  std::vector<int> idx;
  SDL_Color col = sdl(c.colour);
  vs.push_back(SDL_Vertex{SDL_FPoint{static_cast<float>(c.x), static_cast<float>(c.y)}, col, SDL_FPoint{0, 0}});
  for (int i = 0; i <= n; ++i) {
    double a = 2 * kPi * i / n;
    vs.push_back(SDL_Vertex{SDL_FPoint{static_cast<float>(c.x + c.width * std::cos(a)),
                                       static_cast<float>(c.y + c.width * std::sin(a))},
                            col, SDL_FPoint{0, 0}});
    if (i > 0) {
      idx.push_back(0);
      idx.push_back(i);
      idx.push_back(i + 1);
    }
  }
  SDL_RenderGeometry(r_, nullptr, vs.data(), static_cast<int>(vs.size()), idx.data(), static_cast<int>(idx.size()));
}

void SdlPainter::drawRect(const DrawCommand& c) {
  SDL_FRect rect{static_cast<float>(c.x), static_cast<float>(c.y), static_cast<float>(c.x2), static_cast<float>(c.y2)};
  if (!c.outlineOnly) {
    SDL_SetRenderDrawColor(r_, c.colour.r, c.colour.g, c.colour.b, c.colour.a);
    SDL_RenderFillRectF(r_, &rect);
  }
  SDL_SetRenderDrawColor(r_, c.colour2.r, c.colour2.g, c.colour2.b, c.colour2.a);
  for (int i = 0; i < 2; ++i) {
    SDL_FRect o{rect.x + static_cast<float>(i), rect.y + static_cast<float>(i), rect.w - 2.0f * static_cast<float>(i),
                rect.h - 2.0f * static_cast<float>(i)};
    SDL_RenderDrawRectF(r_, &o);
  }
}

}  // namespace korvane
