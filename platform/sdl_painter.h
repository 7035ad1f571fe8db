#pragma once
// Paints the game's display lists with an SDL renderer: the window's, or a software renderer on
// an offscreen surface for headless screenshots. Pictures are rasterised from their SVG at the
// raster scale (so a large window stays sharp) and kept within a budget of pixels, the least
// recently painted dropped first; with a disk cache, a picture rasterised once is read back from
// disk on later visits and runs. Text textures are cached.
#include <SDL.h>
#include <SDL_ttf.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/display_list.h"
#include "engine/picture.h"

namespace korvane {

struct FontFace {
  std::string file;
  int pixelSize = 16;
  std::map<int, TTF_Font*> opened;  // by the pixel size actually rasterised
  std::map<int, std::uint64_t> used;  // the paint each size was last used in
};

// 40 MiB of picture pixels: a scene's pictures with room for the scenes around it, and at a
// large raster scale (a fullscreen window) still room for the scene and the picture being made
// within 120 MiB of memory in all.
inline constexpr std::size_t kDefaultPictureBudget = std::size_t{40} << 20;

// The picture budget of a window at a raster scale: 16 MiB of pixels a unit of scale squared (a
// level with its keypad, the praise screen and the next level), at most kMaxWindowPictureBudget:
// past a raster scale of 2, four scenes' backdrops alone are more than 40 MiB.
inline constexpr std::size_t kMaxWindowPictureBudget = std::size_t{64} << 20;
std::size_t windowPictureBudget(double rasterScale);

class SdlPainter;
// Paints a window's frame: with the software renderer on the window's own pixels, only what
// changed since `before` (null: everything), presenting only those areas; with another renderer,
// the whole frame.
void paintWindow(SDL_Window* window, SDL_Renderer* renderer, SdlPainter& painter, const DisplayList* before,
                 const DisplayList& now);

// The raster scale for a renderer: its own scale (the window's size over the scene's), so that
// every picture is copied pixel for pixel and a window paints only what changed; between 0.5
// and 3 (past that, pictures are stretched and a change repaints the whole frame).
inline constexpr double kMinRasterScale = 0.5, kMaxRasterScale = 3;
double rasterScaleFor(SDL_Renderer* renderer);

// The per-user cache folder for prepared pictures ($XDG_CACHE_HOME/Korvane/pictures, else
// ~/.cache/Korvane/pictures); "" when there is none.
std::string defaultPictureCacheDir();

// The disk cache holds at most 64 MB: every picture of the game at the largest raster scale (3,
// about 44 MB) with room for the scale a window is moving to. Past the cap, files of a raster
// scale not painted for a week go first, then the least recently used (a file's time is renewed
// each time it is read back).
inline constexpr std::uintmax_t kDiskCacheCap = std::uintmax_t{64} << 20;
inline constexpr std::chrono::hours kUnusedScaleAge{24 * 7};

struct CacheTrim {
  int removed = 0;             // files removed
  std::uintmax_t bytes = 0;    // what the cache's files hold afterwards
};
// Brings the cache folder within `cap` bytes (to three quarters of it once it is over, so that
// trimming is rare), `scale` being the raster scale in use: first every file of a scale whose
// newest file is older than `unusedAge`, then the least recently used files. Only the cache's own
// files are touched (regular files named NAME@SCALE.px, and writes left over by a crash);
// links, folders and other files stay. Another game trimming at the same time does no harm.
CacheTrim trimPictureCache(const std::string& folder, std::uintmax_t cap, double scale,
                           std::chrono::seconds unusedAge = kUnusedScaleAge);
// Marks a cache file as just used (its time renewed, the file not followed if it is a link).
void notePictureUsed(const std::string& file);

// The disk cache's compact form of RGBA pixels (runs, a small colour index and small
// differences, which suits flat vector art). Decoding checks the size and fails on bad data.
std::string encodePixels(const std::uint8_t* rgba, int width, int height);
bool decodePixels(const std::string& data, int width, int height, std::uint8_t* rgba);

class SdlPainter : public Painter {
 public:
  // fontDir holds fonts.txt (NAME FILE PIXEL-SIZE) and the font files. Throws ContentError. Each
  // font is opened once to check it, unless `checkFonts` is false (the browser's page, whose
  // build checked them, and whose font files may come after its first frame): then a font is
  // opened when a text first needs it.
  SdlPainter(SDL_Renderer* renderer, const std::string& fontDir, double rasterScale = 1, bool checkFonts = true);
  ~SdlPainter() override;
  SdlPainter(const SdlPainter&) = delete;
  SdlPainter& operator=(const SdlPainter&) = delete;

  void paint(const DisplayList& list) override;
  // Paints `now` over a target that still holds `before` as this painter painted it, only where
  // the two draw differently: the same pixels as paint(now), for a few small paints when a few
  // things move. The areas painted, in the renderer's output pixels, are handed back for
  // presenting only them. Without `before`, or when the size, clear colour or backdrop changed,
  // the whole frame is painted (one area, the whole output). Then keeps what the background
  // threads made, as keepReady does, except in a frame that painted much of the window and the
  // frame after it.
  void paintChanges(const DisplayList* before, const DisplayList& now, std::vector<SDL_Rect>& areas);
  // A window's frame with nothing to paint: keeps what the background threads have made, as
  // much as fits in the frame's time (until `untilTick`, a performance counter's tick; 0: a
  // little while from now). paintChanges does the same after its paint.
  void keepReady(Uint64 untilTick = 0);
  // Rasterises again at a new scale (the window was resized).
  void setRasterScale(double scale);
  double rasterScale() const { return scale_; }
  // Makes ready the given pictures, turning SVGs into pixels on several threads; as many as fit
  // in the budget, dropping pictures not painted since they were made ready (for screenshots).
  void prepareAll(const std::vector<const PictureInfo*>& pictures, int threads);
  // Makes the pictures ready on threads of their own while the frames go on (the next scene's,
  // while the player looks at this one), in the order given; each is kept once ready, at the next
  // paint. The list replaces what still waited (the scenes ahead have changed), or with `first`
  // goes before it (a level select tile pressed). A picture painted while a thread is making it
  // is taken from the thread when done (never made twice); one painted before a thread took it
  // is made then, as usual.
  void prepareInBackground(const std::vector<const PictureInfo*>& pictures, bool first = false);
  // The pictures still waiting for a thread (not those being made).
  std::size_t picturesWaiting();
  // The pictures a thread has made that are not kept yet.
  std::size_t picturesReady();
  // Keeps pictures in the pixel format of the surface painted on (the window's, for the software
  // renderer), so that painting them copies pixels rather than converting each one.
  void matchSurfaceFormat(Uint32 surfaceFormat);
  // Drops every picture and text texture (a lost render device, a new scale).
  void dropCaches();

  // The most bytes of picture pixels kept. The pictures of the frame being painted always stay,
  // even when they alone are more; the least recently painted others are dropped first.
  void setPictureBudget(std::size_t bytes) { budget_ = bytes; }
  std::size_t pictureBytes() const { return pictureBytes_; }
  // A folder for pictures turned into pixels, kept between runs ("" = none). A file there is used
  // only while it was made from the same SVG text at the same scale.
  // The folder is kept within `cap` bytes (see trimPictureCache): trimmed when it is set, when the
  // raster scale changes, and whenever this painter has written enough to pass the cap.
  void setDiskCache(const std::string& folder, std::uintmax_t cap = kDiskCacheCap);

  // A folder of text lines already turned into pixels, as `write` makes it: with `write`, every
  // line this painter renders is kept there; without, the lines found there are used as they are
  // ("" = none). The browser's page is built with its first screen's lines, so that its first
  // paint renders no text (web/page_content.cpp).
  void setTextFolder(const std::string& folder, bool write = false);

  struct Counts {
    int rasterised = 0;  // SVGs turned into pixels
    int textsFromFolder = 0;  // text lines read from the text folder
    int fromDisk = 0;    // pictures read back from the disk cache
    int dropped = 0;     // pictures dropped to keep the budget
    int trimmed = 0;     // files removed from the disk cache to keep its cap
    int preparedAhead = 0;  // pictures made ready by the background thread
    double waitedMs = 0;    // time a paint waited for a picture a background thread was making
    long long paints = 0;        // areas painted by paintChanges (a whole frame is one)
    long long pixelsPainted = 0; // their output pixels
  };
  const Counts& counts() const { return counts_; }

 private:
  SDL_Texture* pictureTexture(const PictureInfo* p);
  // The picture's pixels, from the disk cache or its SVG, in the picture format (freed with
  // freePixels: they may view another surface's pixels); safe to call from several threads.
  SDL_Surface* loadPicture(const PictureInfo& p, bool& fromDisk) const;
  // The same in RGBA, as the disk cache keeps them.
  SDL_Surface* loadPixels(const PictureInfo& p, bool& fromDisk) const;
  // Keeps the pixels as the picture's texture (frees the surface); null stays null.
  SDL_Texture* addPicture(const PictureInfo* p, SDL_Surface* s, bool fromDisk);
  void keepBudget();
  // Keeps the pictures the background threads have made ready, each kept as last painted in
  // paint `keptAs`; stopBackground ends the threads (before the scale or the disk cache changes,
  // which they read). Turning pixels into a texture copies them (a few ms for a large backdrop at
  // a large raster scale), so a window's frame keeps only what fits in its time: with `untilTick`
  // (a performance counter's tick), none past it but the first; the rest wait for the next
  // frames, or are taken at once when painted.
  void adoptPrepared(std::uint64_t keptAs, Uint64 untilTick = 0);
  // paint() without keeping what the threads made.
  void paintWhole(const DisplayList& list);
  void stopBackground();
  // Before a picture is made on this thread: when a background thread is making it, waits for
  // it and hands it back (true); when one was to make it, takes it from the queue.
  bool takeFromBackground(const PictureInfo* p, SDL_Surface*& s, bool& fromDisk);
  // Trims the disk cache once what this painter wrote may have passed its cap.
  void keepDiskCap();
  // The bytes of a picture's pixels at the raster scale, before it is made.
  std::size_t expectedBytes(const PictureInfo& p) const;
  // Drops the least recently painted pictures until `bytes` more fit; false if they cannot. With
  // `ahead` (the place in the list of pictures made ahead of what the room is for), the pictures
  // ahead that are needed sooner stay.
  bool makeRoom(std::size_t bytes, int ahead = -1);
  // Queues a picture again that was dropped while it is still ahead.
  void prepareAgain(const PictureInfo* p);
  // A picture's place in the list made ahead (-1: not in it).
  int aheadRank(const PictureInfo* p) const;
  // The same for making room for it: one not in the list comes after every one that is, so that
  // it never pushes out a picture still ahead.
  int aheadPlace(const PictureInfo* p) const;
  // Closes the least recently used font sizes past kFontSizesKept (each keeps its own glyphs).
  void closeOldFonts();
  // The font of a text style (fontA18 for an unknown one), and the size it is rasterised at: its
  // own size times `factor` (raster scale and text scale), so text stays sharp.
  FontFace* face(const std::string& name);
  static int rasterSize(const FontFace& f, double factor);
  TTF_Font* font(FontFace& f, int rasterSize);
  void drawPicture(const DrawCommand& c);
  void drawText(const DrawCommand& c);
  // Each line of a text command as its texture and where it lands, in scene units.
  template <class Place>
  void layText(const DrawCommand& c, const Place& place);
  // The backdrop and the commands; with an area, only the commands that reach it.
  void paintCommands(const DisplayList& list, const SDL_FRect* area);
  // paintChanges' paint.
  void paintChangedAreas(const DisplayList* before, const DisplayList& now, std::vector<SDL_Rect>& areas);
  void endPaint();
  // What a command can touch, in scene units; `exact` is false when the renderer stretches,
  // turns or mirrors it, whose pixels can shift when the stretch is cut by a clip rectangle.
  struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool exact = true;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
  };
  // With `make`, a picture not yet made is made (it is about to be painted) so its size is known.
  Box bounds(const DrawCommand& c, bool make);
  void drawLine(const DrawCommand& c);
  void drawCircle(const DrawCommand& c);
  void drawRect(const DrawCommand& c);

  SDL_Renderer* r_;
  double scale_;
  Uint32 pictureFormat_ = SDL_PIXELFORMAT_RGBA32;  // read by the background threads; set while none runs
  std::map<std::string, FontFace> fonts_;
  struct PictureTex {
    SDL_Texture* tex = nullptr;
    std::size_t bytes = 0;
    std::uint64_t lastPaint = 0;
  };
  std::unordered_map<const PictureInfo*, PictureTex> pictures_;
  std::size_t pictureBytes_ = 0;
  std::size_t budget_ = kDefaultPictureBudget;
  std::uint64_t paintNo_ = 1;
  std::string diskCache_;
  std::uintmax_t diskCap_ = kDiskCacheCap;
  std::uintmax_t diskBytes_ = 0;                        // the folder's size at the last trim
  mutable std::atomic<std::uintmax_t> diskWritten_{0};  // written since (by any thread)
  struct Prepared {
    const PictureInfo* picture;
    SDL_Surface* pixels;
    bool fromDisk;
  };
  std::vector<std::thread> workers_;
  std::mutex workMutex_;
  std::condition_variable workReady_;
  std::condition_variable workDone_;
  std::deque<const PictureInfo*> toPrepare_;  // guarded by workMutex_
  std::vector<const PictureInfo*> making_;    // being made by a thread; guarded by workMutex_
  std::vector<Prepared> prepared_;            // guarded by workMutex_
  std::unordered_map<const PictureInfo*, int> aheadRank_;  // the list made ahead, in its order (main thread)
  bool stopWorker_ = false;                   // guarded by workMutex_
  Counts counts_;
  int keepNoneFrames_ = 0;  // window frames still to keep nothing made ahead (see paintChanges)
  static Uint64 frameDeadline();
  struct TextTex {
    SDL_Texture* tex;
    int w, h;
    int skip;  // the font's line skip at this size, in raster pixels
    std::uint64_t lastPaint = 0;
  };
  // A line's pixels from the text folder (null when it has none for the line), and a rendered
  // line written there.
  SDL_Surface* textFromFolder(const std::string& key, int& skip);
  void keepTextInFolder(const std::string& key, SDL_Surface* line, int skip);
  std::string textFolder_;
  bool writeTexts_ = false;
  std::unordered_map<std::string, TextTex> texts_;
  std::size_t textBytes_ = 0;
};

}  // namespace korvane
