// What the browser build packs beside the content so that its first frame comes soon, made at
// build time in Node.js with the page's own code and libraries:
//   OUT/pictures.index  every picture's size and origin, read in place of every picture's own header (the
//                       pictures are read and checked here as the desktop game checks them at
//                       start: a broken one stops the build with its file and line);
//   OUT/rasters/        the start screen's pictures in pixels at the page's usual scale, in the
//                       painter's own cache files, so that the first paint has no SVG to rasterise;
//   OUT/texts/          the start screen's text lines in pixels, in the painter's text folder, so
//                       that the first paint renders no text;
//   FIRST_DIR/          copies of the content files the first frame reads (the start scene, the
//                       font list, the start screen's pictures), which the page loads before
//                       its first frame; the rest of the content comes after it (web/web.cmake).
//   page_content CONTENT_DIR SAVE_DIR OUT_DIR FIRST_DIR
#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <vector>

#include "app/game_app.h"
#include "engine/content_error.h"
#include "engine/picture.h"
#include "flow/game_content.h"
#include "platform/sdl_painter.h"

int main(int argc, char** argv) {
  using namespace korvane;
  if (argc != 5) {
    std::cerr << "usage: page_content CONTENT_DIR SAVE_DIR OUT_DIR FIRST_DIR\n";
    return 2;
  }
  const std::string out = argv[3];
  const std::filesystem::path content = argv[1], firstDir = argv[4];
  std::error_code ec;
  std::filesystem::remove_all(firstDir, ec);
  std::filesystem::remove_all(out + "/rasters", ec);
  std::filesystem::remove_all(out + "/texts", ec);
  std::filesystem::create_directories(out + "/rasters", ec);
  try {
    // The game as a first visit starts it: a fresh save folder, the first scene's first frame.
    AppOptions options;
    options.contentDir = argv[1];
    options.saveDir = argv[2];
    options.headless = true;
    std::filesystem::remove_all(options.saveDir, ec);
    std::filesystem::create_directories(options.saveDir, ec);
    GameApp app(options);
    {
      std::ofstream index(out + "/pictures.index", std::ios::binary);
      index << pictureIndex(app.pictures());
      index.close();
      if (!index) {
        std::cerr << "korvane: cannot write " << out << "/pictures.index\n";
        return 1;
      }
    }
    app.world().start(kFirstScene);
    app.world().frame();
    const DisplayList& first = app.world().lastFrame();
    std::vector<const PictureInfo*> shown;
    std::set<const PictureInfo*> seen;
    auto add = [&](const PictureInfo* p) {
      if (p && seen.insert(p).second) shown.push_back(p);
    };
    add(first.backdrop);
    for (const DrawCommand& c : first.commands) add(c.picture);
    // What the first frame reads from the content. At another scale than the packed one the page
    // waits for the rest of the content (the fonts) before its first frame (platform/web_loop.cpp).
    std::vector<std::filesystem::path> needed = {std::filesystem::path("scenes") / (std::string(kFirstScene) + ".scene"),
                                                 "fonts/fonts.txt"};
    for (const PictureInfo* p : shown) needed.push_back(std::filesystem::relative(p->file, content));
    for (const std::filesystem::path& rel : needed) {
      std::filesystem::create_directories((firstDir / rel).parent_path(), ec);
      if (!std::filesystem::copy_file(content / rel, firstDir / rel, std::filesystem::copy_options::overwrite_existing, ec)) {
        std::cerr << "korvane: cannot copy " << (content / rel).string() << " to " << firstDir.string() << ": " << ec.message() << "\n";
        return 1;
      }
    }
    // The painter writes its cache files as it makes the pixels; at the page's scale of 1 (an
    // 800 x 600 page) the first paint reads them back.
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    if (!renderer) {
      std::cerr << "korvane: no renderer for the start screen's pictures: " << SDL_GetError() << "\n";
      return 1;
    }
    {
      SdlPainter painter(renderer, app.contentDir() + "/fonts", 1.0);
      painter.setDiskCache(out + "/rasters");
      painter.prepareAll(shown, 1);
      // The first frame painted once, which keeps each of its text lines in the text folder.
      painter.setTextFolder(out + "/texts", true);
      painter.paint(first);
      std::cout << "page_content: " << app.pictures().all().size() << " pictures indexed, " << painter.counts().rasterised
                << " of the start screen's made ready, its text lines rendered\n";
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
  } catch (const ContentError& e) {
    std::cerr << "korvane: " << e.what() << "\n";
    return 1;
  }
  std::filesystem::remove_all(argv[2], ec);
  return 0;
}
