// Makes the game's icon-theme files from its safe picture:
//   make_icons PICTURE.svg OUTDIR NAME SIZE...
// writes OUTDIR/SIZExSIZE/apps/NAME.png for each size and OUTDIR/scalable/apps/NAME.svg.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/icon.h"

// Returns 2 for bad arguments and 1 when making a file fails. Sizes are handled in order, so an
// error at a later size leaves the SVG and the earlier PNGs in place.
int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: make_icons PICTURE.svg OUTDIR NAME SIZE...\n");
    return 2;
  }
  const std::string picture = argv[1], out = argv[2], name = argv[3];
  namespace fs = std::filesystem;
  std::ifstream in(picture, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // The squared SVG is made before any folder, so a rejected picture leaves OUTDIR untouched.
  const std::string scalable = korvane::squareIconSvg(text.str());
  if (scalable.empty()) {
    std::fprintf(stderr, "make_icons: %s is not a picture with a width and a height\n", picture.c_str());
    return 1;
  }
  fs::create_directories(out + "/scalable/apps");
  std::ofstream(out + "/scalable/apps/" + name + ".svg", std::ios::binary) << scalable;
  for (int i = 4; i < argc; ++i) {
    // atoi gives 0 for text without leading digits, which the check below rejects; "48px" passes
    // as 48.
    const int size = std::atoi(argv[i]);
    if (size <= 0) {
      std::fprintf(stderr, "make_icons: '%s' is not a size\n", argv[i]);
      return 2;
    }
    // This loop owns the surface and frees it on both the failed and the successful save.
    SDL_Surface* s = korvane::iconSurface(picture, size);
    if (!s) {
      std::fprintf(stderr, "make_icons: %s\n", SDL_GetError());
      return 1;
    }
    // Size 48 gives OUTDIR/48x48/apps.
    const std::string dir = out + "/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
    fs::create_directories(dir);
    const std::string file = dir + "/" + name + ".png";
    if (IMG_SavePNG(s, file.c_str()) != 0) {
      std::fprintf(stderr, "make_icons: %s: %s\n", file.c_str(), IMG_GetError());
      SDL_FreeSurface(s);
      return 1;
    }
    SDL_FreeSurface(s);
  }
  return 0;
}
