#pragma once
// Paints the game's display lists with an SDL renderer: the window's, or a software renderer on
// an offscreen surface for headless screenshots. Pictures are rasterised from their SVG on first
// use (at the raster scale, so a large window stays sharp) and kept; text textures are cached.
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <unordered_map>

#include "engine/display_list.h"
#include "engine/picture.h"

namespace korvane {

struct FontFace {
  std::string file;
  int pixelSize = 16;
  std::map<int, TTF_Font*> opened;  // by the pixel size actually rasterised
};

class SdlPainter : public Painter {
 public:
  // fontDir holds fonts.txt (NAME FILE PIXEL-SIZE) and the font files. Throws ContentError.
  SdlPainter(SDL_Renderer* renderer, const std::string& fontDir, double rasterScale = 1);
  ~SdlPainter() override;
  SdlPainter(const SdlPainter&) = delete;
  SdlPainter& operator=(const SdlPainter&) = delete;

  void paint(const DisplayList& list) override;
  // Rasterises again at a new scale (the window was resized).
  void setRasterScale(double scale);
  double rasterScale() const { return scale_; }

 private:
  SDL_Texture* pictureTexture(const PictureInfo* p);
  // The font rasterised at its size times `factor` (raster scale and text scale), so text stays sharp.
  TTF_Font* font(const std::string& name, double factor, int& rasterSize, int& pixelSize);
  void drawPicture(const DrawCommand& c);
  void drawText(const DrawCommand& c);
  void drawLine(const DrawCommand& c);
  void drawCircle(const DrawCommand& c);
  void drawRect(const DrawCommand& c);
  void dropCaches();

  SDL_Renderer* r_;
  double scale_;
  std::map<std::string, FontFace> fonts_;
  std::unordered_map<const PictureInfo*, SDL_Texture*> pictures_;
  struct TextTex {
    SDL_Texture* tex;
    int w, h;
  };
  std::unordered_map<std::string, TextTex> texts_;
};

}  // namespace korvane
