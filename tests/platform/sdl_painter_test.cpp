#include "platform/sdl_painter.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <algorithm>
#include <chrono>
#include <string>
#include <tuple>
#include <vector>

#include "app/ahead.h"
#include "core/save_keys.h"
#include "core/game_values.h"
#include "platform/sdl_backend.h"
#include "support/test_game.h"

namespace korvane {
namespace {

using testing::TempDir;

std::vector<std::uint8_t> pixels(int w, int h, int kind) {
  std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
  std::mt19937 rng(7);
  for (int i = 0; i < w * h; ++i) {
    std::uint8_t* p = &px[static_cast<std::size_t>(i) * 4];
    switch (kind) {
      case 0: p[0] = 0xF4, p[1] = 0xEB, p[2] = 0xD9, p[3] = 255; break;                  // flat paper
      case 1: p[0] = p[1] = p[2] = static_cast<std::uint8_t>(i % 256), p[3] = 255; break;  // a gradient
      case 2: p[0] = static_cast<std::uint8_t>(i * 7), p[1] = static_cast<std::uint8_t>(i / 3),
              p[2] = static_cast<std::uint8_t>(255 - i), p[3] = static_cast<std::uint8_t>(i * 13); break;
      default:
        for (int k = 0; k < 4; ++k) p[k] = static_cast<std::uint8_t>(rng());
    }
  }
  return px;
}

TEST(PixelCodec, RoundTripsEveryKindOfPicture) {
  struct Case { int w, h, kind; };
  for (Case c : {Case{1, 1, 0}, Case{300, 7, 0}, Case{97, 31, 1}, Case{64, 64, 2}, Case{50, 40, 3}, Case{0, 0, 0}}) {
    std::vector<std::uint8_t> in = pixels(c.w, c.h, c.kind);
    std::string data = encodePixels(in.data(), c.w, c.h);
    std::vector<std::uint8_t> out(in.size() + 4, 0xAB);
    ASSERT_TRUE(decodePixels(data, c.w, c.h, out.data())) << c.w << "x" << c.h << " kind " << c.kind;
    EXPECT_TRUE(std::equal(in.begin(), in.end(), out.begin())) << c.w << "x" << c.h << " kind " << c.kind;
    EXPECT_EQ(out[in.size()], 0xAB) << "wrote past the end";
  }
  // Flat art packs small: a 300 x 7 plain wall is a few dozen bytes.
  std::vector<std::uint8_t> flat = pixels(300, 7, 0);
  EXPECT_LT(encodePixels(flat.data(), 300, 7).size(), 64u);
}

TEST(PixelCodec, RefusesDataOfTheWrongSizeOrCutShort) {
  std::vector<std::uint8_t> in = pixels(40, 30, 3);
  std::string data = encodePixels(in.data(), 40, 30);
  std::vector<std::uint8_t> out(in.size() * 2);
  EXPECT_FALSE(decodePixels(data.substr(0, data.size() / 2), 40, 30, out.data()));
  EXPECT_FALSE(decodePixels(data + '\x01', 40, 30, out.data()));
  EXPECT_FALSE(decodePixels(data, 40, 29, out.data()));
  EXPECT_FALSE(decodePixels(data, 41, 30, out.data()));
}

// A painter on an offscreen surface, with pictures written into a temporary content folder.
class PainterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::TestGame warm;  // starts SDL's video and fonts the way the game does
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
  }
  void TearDown() override {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  const PictureInfo* picture(const std::string& name, int w, int h, const std::string& fill) {
    std::string file = dir_.path() + "/" + name + ".svg";
    std::ofstream(file) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h
                        << "\" data-origin=\"0 0\"><rect x=\"2\" y=\"2\" width=\"" << w - 4 << "\" height=\"" << h - 4
                        << "\" rx=\"6\" fill=\"" << fill << "\" stroke=\"#2B2D42\" stroke-width=\"3\"/></svg>";
    book_.add(PictureInfo{name, file, double(w), double(h), 0, 0});
    return book_.find(name);
  }
  static DisplayList listOf(std::initializer_list<const PictureInfo*> pictures) {
    DisplayList list;
    list.reset(200, 100);
    double x = 0;
    for (const PictureInfo* p : pictures) {
      DrawCommand& c = list.commands.emplace_back();
      c.picture = p;
      c.x = x;
      x += 30;
    }
    return list;
  }
  std::vector<std::uint8_t> painted(SdlPainter& painter, const DisplayList& list) {
    painter.paint(list);
    SDL_RenderPresent(renderer_);
    auto* px = static_cast<std::uint8_t*>(surface_->pixels);
    return {px, px + surface_->pitch * surface_->h};
  }
  std::string fonts() const { return std::string(KORVANE_CONTENT_DIR) + "/fonts"; }

  TempDir dir_, cache_;
  PictureBook book_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

TEST_F(PainterTest, DiskCacheGivesTheSamePixelsAndFollowsTheSvg) {
  const PictureInfo* a = picture("sprA", 120, 80, "#2A9D8F");
  DisplayList list = listOf({a});
  std::vector<std::uint8_t> cold, warm;
  {
    SdlPainter p(renderer_, fonts(), 1.5);
    p.setDiskCache(cache_.path());
    cold = painted(p, list);
    EXPECT_EQ(p.counts().rasterised, 1);
  }
  {
    SdlPainter p(renderer_, fonts(), 1.5);
    p.setDiskCache(cache_.path());
    warm = painted(p, list);
    EXPECT_EQ(p.counts().rasterised, 0);
    EXPECT_EQ(p.counts().fromDisk, 1);
  }
  EXPECT_EQ(cold, warm);
  {
    SdlPainter p(renderer_, fonts(), 1.0);  // another scale is made anew
    p.setDiskCache(cache_.path());
    painted(p, list);
    EXPECT_EQ(p.counts().rasterised, 1);
  }
  // The SVG changed: the old pixels are not used, whatever the file's name.
  picture("sprA", 120, 80, "#E76F51");
  SdlPainter p(renderer_, fonts(), 1.5);
  p.setDiskCache(cache_.path());
  std::vector<std::uint8_t> recoloured = painted(p, list);
  EXPECT_EQ(p.counts().rasterised, 1);
  EXPECT_NE(recoloured, cold);
  // A damaged cache file is made anew, not trusted.
  for (auto& f : std::filesystem::directory_iterator(cache_.path()))
    std::filesystem::resize_file(f.path(), std::filesystem::file_size(f.path()) / 2);
  SdlPainter again(renderer_, fonts(), 1.5);
  again.setDiskCache(cache_.path());
  EXPECT_EQ(painted(again, list), recoloured);
  EXPECT_EQ(again.counts().rasterised, 1);
}

TEST_F(PainterTest, BudgetDropsTheLeastRecentlyPaintedButNeverTheFrameBeingPainted) {
  const PictureInfo* a = picture("sprA", 100, 100, "#2A9D8F");  // 40,000 bytes each
  const PictureInfo* b = picture("sprB", 100, 100, "#E76F51");
  const PictureInfo* c = picture("sprC", 100, 100, "#C9A227");
  SdlPainter p(renderer_, fonts(), 1.0);
  p.setPictureBudget(90000);
  std::vector<std::uint8_t> first = painted(p, listOf({a, b}));
  painted(p, listOf({b}));
  painted(p, listOf({c}));  // a is the least recently painted: it goes
  EXPECT_EQ(p.counts().dropped, 1);
  EXPECT_LE(p.pictureBytes(), 90000u);
  painted(p, listOf({b, c}));
  EXPECT_EQ(p.counts().rasterised, 3) << "b and c were kept";
  // One frame needing more than the budget is still painted whole, and the same as before.
  EXPECT_EQ(painted(p, listOf({a, b})), first);
  std::vector<std::uint8_t> all = painted(p, listOf({a, b, c}));
  EXPECT_EQ(p.pictureBytes(), 120000u);
  SdlPainter roomy(renderer_, fonts(), 1.0);
  EXPECT_EQ(painted(roomy, listOf({a, b, c})), all);
}

// The disk cache's cap: stale scales first, then the least recently used; nothing but its own files.
TEST(DiskCacheCap, RemovesUnusedScalesThenTheLeastRecentlyUsedAndNothingElse) {
  namespace fs = std::filesystem;
  TempDir dir, outside;
  auto file = [&](const std::string& name, std::size_t bytes, std::chrono::minutes age) {
    std::string path = dir.path() + "/" + name;
    std::ofstream(path) << std::string(bytes, 'x');
    fs::last_write_time(path, fs::file_time_type::clock::now() - age);
    return path;
  };
  using std::chrono::minutes;
  file("sprOld@100.px", 300, minutes(120));
  file("sprMid@100.px", 300, minutes(60));
  file("sprNew@100.px", 300, minutes(0));
  file("sprOther@250.px", 300, minutes(8 * 24 * 60));  // a scale not used for eight days
  file("sprLeft@100.px.tmp7-9", 10, minutes(120));     // a write a crash left behind
  file("sprBusy@100.px.tmp7-10", 10, minutes(0));      // a write under way
  file("notes.txt", 5000, minutes(500));
  std::ofstream(outside.path() + "/big") << std::string(4000, 'y');
  fs::create_symlink(outside.path() + "/big", dir.path() + "/sprLink@100.px");
  fs::create_directory(dir.path() + "/sprFolder@100.px");

  CacheTrim t = trimPictureCache(dir.path(), 1000, 1.0);
  std::set<std::string> left;
  for (auto& f : fs::directory_iterator(dir.path())) left.insert(f.path().filename().string());
  EXPECT_EQ(left, (std::set<std::string>{"sprMid@100.px", "sprNew@100.px", "sprBusy@100.px.tmp7-10", "notes.txt",
                                         "sprLink@100.px", "sprFolder@100.px"}));
  EXPECT_EQ(t.removed, 3);
  EXPECT_EQ(t.bytes, 600u);
  EXPECT_TRUE(fs::exists(outside.path() + "/big")) << "a link is never followed";
  // Within the cap nothing goes, and a missing folder is no fault.
  EXPECT_EQ(trimPictureCache(dir.path(), 1000, 1.0).removed, 0);
  EXPECT_EQ(trimPictureCache(dir.path() + "/none", 1000, 1.0).removed, 0);
}

TEST_F(PainterTest, DiskCacheStaysWithinItsCapAndRenewsWhatItReads) {
  namespace fs = std::filesystem;
  std::vector<const PictureInfo*> all;
  for (int i = 0; i < 6; ++i) all.push_back(picture("spr" + std::to_string(i), 90, 60, i % 2 ? "#2A9D8F" : "#E76F51"));
  {
    SdlPainter p(renderer_, fonts(), 1.0);
    p.setDiskCache(cache_.path());
    painted(p, listOf({all[0]}));
  }
  std::string first = cache_.path() + "/spr0@100.px";
  ASSERT_TRUE(fs::exists(first));
  std::uintmax_t each = fs::file_size(first);
  auto old = fs::file_time_type::clock::now() - std::chrono::hours(5);
  fs::last_write_time(first, old);
  {
    SdlPainter p(renderer_, fonts(), 1.0);
    p.setDiskCache(cache_.path());
    painted(p, listOf({all[0]}));
    EXPECT_EQ(p.counts().fromDisk, 1);
  }
  EXPECT_GT(fs::last_write_time(first), old) << "a file read back counts as just used";
  // A cap of about three files: painting six keeps the folder within it, the newest kept.
  SdlPainter p(renderer_, fonts(), 1.0);
  p.setDiskCache(cache_.path(), each * 3 + each / 2);
  for (const PictureInfo* pic : all) painted(p, listOf({pic}));
  std::uintmax_t bytes = 0;
  for (auto& f : fs::directory_iterator(cache_.path())) bytes += f.file_size();
  EXPECT_LE(bytes, each * 3 + each / 2);
  EXPECT_GT(p.counts().trimmed, 0);
  EXPECT_TRUE(fs::exists(cache_.path() + "/spr5@100.px"));
  // Deleting the folder while the game runs is safe: the next picture makes it again.
  fs::remove_all(cache_.path());
  SdlPainter fresh(renderer_, fonts(), 1.0);
  fresh.setDiskCache(cache_.path());
  painted(fresh, listOf({all[1]}));
  EXPECT_TRUE(fs::exists(cache_.path() + "/spr1@100.px"));
}

// Painting only what changed gives the same pixels as painting the whole frame, on windows of
// several sizes (the scene letterboxed, its pictures made at the window's raster scale and, between
// the raster steps, stretched), through moving scenes, a keypad being typed on and scene changes.
TEST(PaintChanges, GiveTheSamePixelsAsAWholePaint) {
  testing::TestGame g;
  const std::string fonts = std::string(KORVANE_CONTENT_DIR) + "/fonts";
  struct Size { int w, h; };
  for (Size size : {Size{800, 600}, Size{1200, 900}, Size{1000, 750}, Size{1280, 800}}) {
    SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
    struct Canvas {
      SDL_Surface* s;
      SDL_Renderer* r;
      std::unique_ptr<SdlPainter> p;
      Canvas(Size z, const std::string& fonts) {
        s = SDL_CreateRGBSurfaceWithFormat(0, z.w, z.h, 32, SDL_PIXELFORMAT_RGBA32);
        r = SDL_CreateSoftwareRenderer(s);
        SDL_RenderSetLogicalSize(r, 800, 600);
        p = std::make_unique<SdlPainter>(r, fonts, rasterScaleFor(r));
      }
      ~Canvas() {
        p.reset();
        SDL_DestroyRenderer(r);
        SDL_FreeSurface(s);
      }
      bool same(const Canvas& o) const {
        return std::memcmp(s->pixels, o.s->pixels, static_cast<std::size_t>(s->pitch) * s->h) == 0;
      }
    } changes(size, fonts), whole(size, fonts);
    DisplayList shown;
    bool first = true;
    long paintedPixels = 0, frames = 0;
    auto step = [&](const char* what) {
      World& w = g.world();
      w.frame();
      std::vector<SDL_Rect> areas;
      changes.p->paintChanges(first ? nullptr : &shown, w.lastFrame(), areas);
      SDL_RenderFlush(changes.r);
      whole.p->paint(w.lastFrame());
      SDL_RenderFlush(whole.r);
      shown = w.lastFrame();
      first = false;
      for (const SDL_Rect& a : areas) paintedPixels += long(a.w) * a.h;
      ++frames;
      ASSERT_TRUE(changes.same(whole)) << what << ", frame " << w.frameNumber();
    };
    g.enterLevel(42);  // four balls bouncing in their tubes
    for (int i = 0; i < 45; ++i) step("level 42");
    // A few balls moving: a few small paints, far from the whole window each frame.
    EXPECT_LT(paintedPixels, frames * long(size.w) * size.h / 5);
    World& w = g.world();  // a new game, entered at level 42
    first = true;
    w.start("rmKeyPad");
    step("keypad");
    for (const char* k : {"1", "2", "3"}) {
      w.keyPress(KeyEvent{k, k[0]});
      step("keypad typing");
      step("keypad typed");
    }
    w.keyPress(KeyEvent{"", 8});
    step("keypad backspace");
    w.start("rmLevelSelect");  // another scene: painted whole
    step("level select");
    step("level select, still");
  }
}

// Text lines kept in a text folder (as the browser's page is built with its first screen's) paint
// the same pixels as lines rendered; a damaged or foreign file there is rendered over instead.
TEST_F(PainterTest, TextLinesFromTheTextFolderPaintAsRendered) {
  DisplayList list = listOf({});
  for (const auto& [text, font, colour] : {std::tuple{"New game#Continue", "fontA26B", Colour{0x2B, 0x2D, 0x42, 255}},
                                           std::tuple{"Level 12", "fontA12", Colour{0xE7, 0x6F, 0x51, 255}}}) {
    DrawCommand& c = list.commands.emplace_back();
    c.kind = DrawCommand::Kind::Text;
    c.text = text;
    c.style.font = font;
    c.colour = colour;
    c.x = 10;
    c.y = 10 + 40 * static_cast<double>(list.commands.size() - 1);
  }
  std::vector<std::uint8_t> rendered;
  {
    SdlPainter writer(renderer_, fonts(), 1.0);
    writer.setTextFolder(cache_.path(), true);
    rendered = painted(writer, list);
  }
  std::vector<std::filesystem::path> files;
  for (const auto& f : std::filesystem::directory_iterator(cache_.path())) files.push_back(f.path());
  ASSERT_EQ(files.size(), 3u) << "a file a line";
  {
    SdlPainter reader(renderer_, fonts(), 1.0, false);
    reader.setTextFolder(cache_.path());
    EXPECT_EQ(painted(reader, list), rendered);
    EXPECT_EQ(reader.counts().textsFromFolder, 3);
  }
  // One file cut short, another swapped for a third's (its key does not match): both rendered.
  std::filesystem::resize_file(files[0], std::filesystem::file_size(files[0]) / 2);
  std::filesystem::copy_file(files[2], files[1], std::filesystem::copy_options::overwrite_existing);
  SdlPainter reader(renderer_, fonts(), 1.0, false);
  reader.setTextFolder(cache_.path());
  EXPECT_EQ(painted(reader, list), rendered);
  EXPECT_EQ(reader.counts().textsFromFolder, 1);
}

TEST_F(PainterTest, PicturesPreparedInTheBackgroundAreKeptAndNotMadeAgain) {
  const PictureInfo* a = picture("sprA", 120, 80, "#2A9D8F");
  const PictureInfo* b = picture("sprB", 60, 60, "#E76F51");
  SdlPainter p(renderer_, fonts(), 1.0);
  p.prepareInBackground({a, b, a});
  DisplayList empty = listOf({});
  for (int i = 0; i < 400 && p.counts().preparedAhead < 2; ++i) {
    painted(p, empty);  // the frames go on meanwhile
    SDL_Delay(5);
  }
  ASSERT_EQ(p.counts().preparedAhead, 2);
  std::vector<std::uint8_t> ahead = painted(p, listOf({a, b}));
  EXPECT_EQ(p.counts().rasterised, 2) << "made once, by the background thread";
  SdlPainter plain(renderer_, fonts(), 1.0);
  EXPECT_EQ(painted(plain, listOf({a, b})), ahead);
  // A scale change while pictures wait is safe: they are dropped and made at the new scale.
  const PictureInfo* c = picture("sprC", 300, 300, "#C9A227");
  p.prepareInBackground({c});
  p.setRasterScale(1.5);
  painted(p, listOf({c}));
  EXPECT_GE(p.pictureBytes(), std::size_t{450} * 450 * 4);
}

// A window's frames keep what the threads made in their spare time: a frame that paints much of
// the window keeps none, nor does the frame after it; later frames, still or painting a little,
// keep what fits in their time, and always one.
TEST_F(PainterTest, PicturesMadeAheadAreKeptInTheFramesThatHaveTimeForThem) {
  const PictureInfo* a = picture("sprA", 120, 80, "#2A9D8F");
  const PictureInfo* b = picture("sprB", 60, 60, "#E76F51");
  const PictureInfo* c = picture("sprC", 90, 90, "#C9A227");
  const PictureInfo* d = picture("sprD", 80, 80, "#8AB17D");
  SdlPainter p(renderer_, fonts(), 1.0);
  auto madeAhead = [&](std::size_t n) {
    for (int i = 0; i < 400 && p.picturesReady() < n; ++i) SDL_Delay(5);
    return p.picturesReady();
  };
  p.prepareInBackground({a, b, c});
  ASSERT_EQ(madeAhead(3), 3u);
  std::vector<SDL_Rect> areas;
  DisplayList scene = listOf({});
  p.paintChanges(nullptr, scene, areas);  // a new scene: the whole window
  EXPECT_EQ(p.counts().preparedAhead, 0);
  p.keepReady();  // the frame after it
  EXPECT_EQ(p.counts().preparedAhead, 0);
  // A frame out of time still keeps one; one with time keeps the rest.
  p.keepReady(1);
  EXPECT_EQ(p.counts().preparedAhead, 1);
  p.paintChanges(&scene, scene, areas);  // nothing changed
  EXPECT_TRUE(areas.empty());
  EXPECT_EQ(p.counts().preparedAhead, 3);
  EXPECT_EQ(p.picturesReady(), 0u);
  // Kept, not made again when painted; one painted before its frame kept it is taken at once.
  p.prepareInBackground({d});
  ASSERT_EQ(madeAhead(1), 1u);
  std::vector<std::uint8_t> ahead = painted(p, listOf({a, b, c, d}));
  EXPECT_EQ(p.counts().rasterised, 4);
  EXPECT_EQ(p.counts().preparedAhead, 4);
  SdlPainter plain(renderer_, fonts(), 1.0);
  EXPECT_EQ(painted(plain, listOf({a, b, c, d})), ahead);
}

// A picture painted while it waits for a thread, or while a thread makes it, is made once: taken
// from the queue and made by the paint, or taken from the thread when it is done. A new list
// replaces what still waited; one that goes first keeps it behind.
TEST_F(PainterTest, APicturePaintedBeforeItsThreadIsDoneIsMadeOnce) {
  const PictureInfo* big = picture("sprBig", 700, 500, "#264653");
  const PictureInfo* a = picture("sprA", 120, 80, "#2A9D8F");
  const PictureInfo* b = picture("sprB", 60, 60, "#E76F51");
  SdlPainter p(renderer_, fonts(), 2.0);
  p.prepareInBackground({big, a, b});
  std::vector<std::uint8_t> soon = painted(p, listOf({big, a, b}));
  EXPECT_EQ(p.counts().rasterised, 3) << "each made once, by a thread or by the paint";
  SdlPainter plain(renderer_, fonts(), 2.0);
  EXPECT_EQ(painted(plain, listOf({big, a, b})), soon);
  const PictureInfo* c = picture("sprC", 90, 90, "#C9A227");
  const PictureInfo* d = picture("sprD", 80, 80, "#8AB17D");
  SdlPainter q(renderer_, fonts(), 1.0);
  q.prepareInBackground({c, d, c});
  q.prepareInBackground({d}, true);
  EXPECT_LE(q.picturesWaiting(), 2u);
  q.prepareInBackground({a});  // the scenes ahead changed: c and d no longer wait
  EXPECT_LE(q.picturesWaiting(), 1u);
}

// What is made ready ahead: the scenes that may come next, and the pictures they start with.
TEST(PicturesAhead, TheNextScenesAndThePicturesTheyStartWith) {
  testing::TestGame g;
  GameApp& app = g.app();
  std::vector<const PictureInfo*> rotators = scenePictures(app, "rm72");
  auto has = [&](const std::vector<const PictureInfo*>& v, const std::string& name) {
    return std::any_of(v.begin(), v.end(), [&](const PictureInfo* p) { return p->name == name; });
  };
  EXPECT_TRUE(has(rotators, "sprL72Back"));
  EXPECT_TRUE(has(rotators, "sprP72_16")) << "a picture named by a set-up value";
  // A type's numbered picture stands for its set, which its code picks from (level 58's animals).
  std::vector<const PictureInfo*> animals = scenePictures(app, "rm58");
  EXPECT_TRUE(has(animals, "sprPicture1") && has(animals, "sprPicture5"));
  // Pictures picked by a set-up value's key (face=person7), and only those that stem from the
  // actor's own picture: the portraits and name cards, not every picture ending in the key.
  std::vector<const PictureInfo*> gallery = scenePictures(app, "rm84");
  EXPECT_TRUE(has(gallery, "sprFacePerson7"));
  EXPECT_TRUE(has(gallery, "sprNamePerson5"));
  EXPECT_EQ(std::count_if(gallery.begin(), gallery.end(), [](const PictureInfo* p) { return p->name.find("Person") != std::string::npos; }), 18);
  // The pictures the code of a scene's frame names: a level's buttons, the keypad's keys.
  EXPECT_TRUE(has(gallery, "sprSafe"));
  std::vector<const PictureInfo*> keypad = scenePictures(app, "rmKeyPad");
  EXPECT_TRUE(has(keypad, "sprBut7")) << "every picture the stem sprBut begins";
  EXPECT_TRUE(has(keypad, "sprButGo"));
  EXPECT_TRUE(has(keypad, "sprGreenStar"));
  EXPECT_FALSE(has(keypad, "sprSafe"));
  EXPECT_TRUE(scenePictures(app, "rmNoSuchScene").empty());
  EXPECT_EQ(scenesAhead(app, "rm07"), (std::vector<std::string>{"rmKeyPad", "rmInterLevel", "rm08"}));
  EXPECT_EQ(scenesAhead(app, levelSceneName(kLastLevel)), (std::vector<std::string>{"rmKeyPad", "rmInterLevel", "rmEnding"}));
  g.enterLevel(90);
  g.world().values<GameValues>().level = 91;  // the last level solved: the praise screen leads to the ending
  EXPECT_EQ(scenesAhead(g.app(), "rmInterLevel"), (std::vector<std::string>{"rmEnding"}));
  g.world().values<GameValues>().level = 12;
  EXPECT_EQ(scenesAhead(g.app(), "rmInterLevel"), (std::vector<std::string>{"rm12"}));
  EXPECT_TRUE(scenesAhead(g.app(), "rmKeyPad").empty());
}

TEST(StillFrame, ListsCompareEqualUntilSomethingDrawnChanges) {
  testing::TestGame g;
  World& w = g.world();
  w.start("rm000_Start_Screen");
  w.frame();
  w.frame();
  DisplayList still = w.lastFrame();
  w.frame();
  EXPECT_TRUE(w.lastFrame() == still) << "a still start screen draws the same list every frame";
  ASSERT_FALSE(still.commands.empty());
  for (int field = 0; field < 4; ++field) {
    DisplayList changed = still;
    DrawCommand& c = changed.commands.back();
    if (field == 0) c.x += 1;
    if (field == 1) c.text += "!";
    if (field == 2) c.alpha = 0.5;
    if (field == 3) changed.commands.pop_back();
    EXPECT_FALSE(changed == still) << "field " << field;
  }
}

TEST(SaveFolder, AnEarlierVersionsSaveOneFolderDeeperIsStillUsed) {
  struct Case { bool here, deeper; const char* deeperFile; bool usesDeeper; };
  for (Case c : {Case{false, false, "Korvane.ini", false}, Case{false, true, "Korvane.ini", true},
                 Case{false, true, "Korvane.ini.bak", true}, Case{true, true, "Korvane.ini", false},
                 Case{true, false, "Korvane.ini", false}}) {
    TempDir d;
    std::filesystem::create_directories(d.path() + "/Korvane");
    if (c.here) std::ofstream(d.path() + "/Korvane.ini") << "[GameData]\nCurrentLevel=3\n";
    if (c.deeper) std::ofstream(d.path() + "/Korvane/" + c.deeperFile) << "[GameData]\nCurrentLevel=40\n";
    EXPECT_EQ(saveDirIn(d.path()), c.usesDeeper ? d.path() + "/Korvane" : d.path())
        << c.here << c.deeper << c.deeperFile;
  }
}

// Screenshots of every scene start every level, which writes the save record: without
// --save-dir that happens in a throw-away folder, never in the player's.
TEST(Shots, WithoutASaveFolderTheyLeaveThePlayersSaveAlone) {
  TempDir home, shots;
  std::string player = home.path() + "/Korvane";
  std::filesystem::create_directories(player);
  std::ofstream(player + "/Korvane.ini") << "[GameData]\nCurrentLevel=40\n";
  std::string cmd = "XDG_DATA_HOME='" + home.path() + "' HOME='" + home.path() + "' '" + KORVANE_BINARY +
                    "' --headless --shots '" + shots.path() + "' 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  std::ifstream in(player + "/Korvane.ini");
  std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(text, "[GameData]\nCurrentLevel=40\n");
  EXPECT_TRUE(std::filesystem::exists(shots.path() + "/rm01.png"));
  EXPECT_TRUE(std::filesystem::exists(shots.path() + "/rm90.png"));
}

}  // namespace
}  // namespace korvane
