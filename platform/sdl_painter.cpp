#include "platform/sdl_painter.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

#include "engine/content_error.h"

namespace korvane {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Text lines kept: past either figure, those not drawn in the frame being painted go.
constexpr std::size_t kTextCacheLimit = 256;
constexpr double kTextCacheBytes = 1 << 20;  // a unit of raster scale squared: text grows with the scale
// Font sizes kept open: a scene's few, with room for the scenes around it. Text drawn at a scale
// that changes frame by frame opens a size a frame; each keeps glyphs of its own.
constexpr std::size_t kFontSizesKept = 12;

SDL_Color sdl(Colour c) { return SDL_Color{c.r, c.g, c.b, c.a}; }

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The SVG text with its root width and height multiplied, so nanosvg rasterises it larger. The
// size is the one the renderer gives the picture at that scale (single precision, cut to whole
// pixels), so it is copied pixel for pixel, never stretched.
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
        tag.replace(q + 1, end - q - 1, std::to_string(std::max(1, static_cast<int>(value))));
        return;
      }
      pos += name.size();
    }
  };
  replaceAttr("width", static_cast<float>(p.width) * static_cast<float>(k));
  replaceAttr("height", static_cast<float>(p.height) * static_cast<float>(k));
  if (tag.find("viewBox") == std::string::npos)
    tag += " viewBox=\"0 0 " + std::to_string(p.width) + " " + std::to_string(p.height) + "\"";
  return svg.substr(0, open) + tag + svg.substr(close);
}

std::uint64_t fnv1a(const std::string& text, std::uint64_t h = 1469598103934665603ull) {
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

int pixelHash(const std::uint8_t* p) { return (p[0] * 3 + p[1] * 5 + p[2] * 7 + p[3] * 11) % 64; }

void putU32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void putU64(std::string& out, std::uint64_t v) {
  for (int i = 0; i < 8; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}
std::uint64_t getLE(const std::string& in, std::size_t at, int bytes) {
  std::uint64_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= std::uint64_t(static_cast<unsigned char>(in[at + i])) << (8 * i);
  return v;
}

// A cache file: "KVP1", the key of the SVG text and scale it was made from, width, height, pixels.
constexpr char kCacheMagic[4] = {'K', 'V', 'P', '1'};
constexpr std::size_t kCacheHeader = 4 + 8 + 4 + 4;

std::string cacheFileName(const std::string& folder, const PictureInfo& p, double scale) {
  std::string name;
  for (char c : p.name) name += (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-') ? c : '_';
  return folder + "/" + name + "@" + std::to_string(std::lround(scale * 100)) + ".px";
}

// The pixel sides a picture of `side` pixels has at `scale`, give or take the rasteriser's rounding.
bool plausibleSide(std::uint64_t got, double side, double scale) {
  double want = side * scale;
  return static_cast<double>(got) >= std::floor(want) - 1 && static_cast<double>(got) <= std::ceil(want) + 1;
}

// What a cache file holds once it is known to be one made for this picture: its pixel data, or
// "" when there is none to use. A file is never trusted for its size or kind: it is opened
// without following a link and without waiting (a pipe or a device in its place cannot hang or
// flood the game), must be a plain file no bigger than the largest coding of the picture, and
// its header must give the key and the size the picture has at this scale before anything is
// allocated for it. A file that fails is removed, so the picture is made and kept anew.
std::string readCacheFile(const std::string& path, std::uint64_t key, const PictureInfo& p, double scale) {
  int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT) ::unlink(path.c_str());  // a link (or worse) where a cache file belongs
    return {};
  }
  // The most bytes a picture of this size codes to: five a pixel (a tag and four channels).
  const double pixels = (std::ceil(p.width * scale) + 1) * (std::ceil(p.height * scale) + 1);
  const double most = static_cast<double>(kCacheHeader) + 5 * pixels;
  struct stat st {};
  std::string data;
  bool good = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= static_cast<off_t>(kCacheHeader) &&
              static_cast<double>(st.st_size) <= most;
  if (good) {
    data.resize(kCacheHeader);
    good = ::read(fd, data.data(), kCacheHeader) == static_cast<ssize_t>(kCacheHeader) &&
           std::memcmp(data.data(), kCacheMagic, 4) == 0 && getLE(data, 4, 8) == key &&
           plausibleSide(getLE(data, 12, 4), p.width, scale) && plausibleSide(getLE(data, 16, 4), p.height, scale);
  }
  if (good) {
    data.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = kCacheHeader;
    while (got < data.size()) {
      ssize_t r = ::read(fd, data.data() + got, data.size() - got);
      if (r < 0 && errno == EINTR) continue;
      if (r <= 0) break;
      got += static_cast<std::size_t>(r);
    }
    good = got == data.size();
  }
  ::close(fd);
  if (good) return data;
  ::unlink(path.c_str());
  return {};
}

// The raster scale (in hundredths) of a cache file's name, NAME@SCALE.px or a write left over as
// NAME@SCALE.px.tmpN; -1 for a name that is not the cache's.
int cacheFileScale(const std::string& name, bool& leftover) {
  std::size_t at = name.rfind('@');
  std::size_t px = name.find(".px", at == std::string::npos ? 0 : at);
  if (at == std::string::npos || at == 0 || px == std::string::npos || px == at + 1) return -1;
  for (std::size_t i = at + 1; i < px; ++i)
    if (!std::isdigit(static_cast<unsigned char>(name[i]))) return -1;
  leftover = name.size() != px + 3;
  if (leftover && name.compare(px + 3, 4, ".tmp") != 0) return -1;
  return px - at - 1 > 6 ? -1 : std::stoi(name.substr(at + 1, px - at - 1));
}

// A picture of a quarter of an 800 x 600 scene or more, in scene units.
constexpr double kLargePictureArea = 800.0 * 600 / 4;

// The bytes of a picture's pixels (none for none).
std::size_t pixelBytes(const SDL_Surface* s) {
  return s ? static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h) * 4 : 0;
}

// Frees a picture's pixels as loadPicture made them.
void freePixels(SDL_Surface* s) {
  if (!s) return;
  auto* owner = static_cast<SDL_Surface*>(s->userdata);
  SDL_FreeSurface(s);
  SDL_FreeSurface(owner);
}

}  // namespace

CacheTrim trimPictureCache(const std::string& folder, std::uintmax_t cap, double scale, std::chrono::seconds unusedAge) {
  namespace fs = std::filesystem;
  struct File {
    fs::path path;
    std::uintmax_t bytes;
    fs::file_time_type used;
    int scale;
  };
  CacheTrim out;
  std::vector<File> files;
  std::map<int, fs::file_time_type> newest;  // by scale: when a file of it was last used
  const fs::file_time_type now = fs::file_time_type::clock::now();
  std::error_code ec;
  std::vector<fs::path> gone;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    bool leftover = false;
    int s = cacheFileScale(it->path().filename().string(), leftover);
    std::error_code e;
    if (s < 0 || !fs::is_regular_file(it->symlink_status(e))) continue;  // not ours: left alone
    std::uintmax_t bytes = it->file_size(e);
    fs::file_time_type used = it->last_write_time(e);
    if (e) continue;
    // A write left by a game that stopped halfway; one still being written is newer than an hour.
    if (leftover) {
      if (now - used > std::chrono::hours(1)) gone.push_back(it->path());
      continue;
    }
    files.push_back({it->path(), bytes, used, s});
    out.bytes += bytes;
    auto [n, fresh] = newest.emplace(s, used);
    if (!fresh && used > n->second) n->second = used;
  }
  for (const fs::path& p : gone) out.removed += fs::remove(p, ec);
  if (out.bytes <= cap) return out;
  auto remove = [&](const File& f) {
    if (fs::remove(f.path, ec)) ++out.removed;
    out.bytes -= std::min(out.bytes, f.bytes);
  };
  const int current = static_cast<int>(std::lround(scale * 100));
  std::vector<File> keep;
  for (const File& f : files) {
    if (f.scale != current && now - newest[f.scale] > unusedAge)
      remove(f);
    else
      keep.push_back(f);
  }
  std::sort(keep.begin(), keep.end(), [](const File& a, const File& b) { return a.used < b.used; });
  const std::uintmax_t goal = cap / 4 * 3;
  for (const File& f : keep) {
    if (out.bytes <= goal) break;
    remove(f);
  }
  return out;
}

void notePictureUsed(const std::string& file) {
  utimensat(AT_FDCWD, file.c_str(), nullptr, AT_SYMLINK_NOFOLLOW);
}

double rasterScaleFor(SDL_Renderer* renderer) {
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer, &sx, &sy);
  return std::clamp(static_cast<double>(std::min(sx, sy)), kMinRasterScale, kMaxRasterScale);
}

std::string defaultPictureCacheDir() {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/Korvane/pictures";
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return std::string(home) + "/.cache/Korvane/pictures";
  return "";
}

std::string encodePixels(const std::uint8_t* px, int width, int height) {
  std::string out;
  std::size_t n = static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0));
  out.reserve(n / 8 + 16);
  std::uint8_t index[64][4] = {};
  std::uint8_t prev[4] = {0, 0, 0, 255};
  int run = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint8_t* p = px + i * 4;
    if (std::memcmp(p, prev, 4) == 0) {
      if (++run == 62) {
        out += static_cast<char>(0xC0 | (run - 1));
        run = 0;
      }
      continue;
    }
    if (run > 0) {
      out += static_cast<char>(0xC0 | (run - 1));
      run = 0;
    }
    int h = pixelHash(p);
    if (std::memcmp(index[h], p, 4) == 0) {
      out += static_cast<char>(h);
    } else {
      std::memcpy(index[h], p, 4);
      if (p[3] == prev[3]) {
        int dr = static_cast<std::int8_t>(p[0] - prev[0]);
        int dg = static_cast<std::int8_t>(p[1] - prev[1]);
        int db = static_cast<std::int8_t>(p[2] - prev[2]);
        int drg = dr - dg, dbg = db - dg;
        if (dr >= -2 && dr <= 1 && dg >= -2 && dg <= 1 && db >= -2 && db <= 1) {
          out += static_cast<char>(0x40 | ((dr + 2) << 4) | ((dg + 2) << 2) | (db + 2));
        } else if (dg >= -32 && dg <= 31 && drg >= -8 && drg <= 7 && dbg >= -8 && dbg <= 7) {
          out += static_cast<char>(0x80 | (dg + 32));
          out += static_cast<char>(((drg + 8) << 4) | (dbg + 8));
        } else {
          out += static_cast<char>(0xFE);
          out.append(reinterpret_cast<const char*>(p), 3);
        }
      } else {
        out += static_cast<char>(0xFF);
        out.append(reinterpret_cast<const char*>(p), 4);
      }
    }
    std::memcpy(prev, p, 4);
  }
  if (run > 0) out += static_cast<char>(0xC0 | (run - 1));
  return out;
}

bool decodePixels(const std::string& data, int width, int height, std::uint8_t* px) {
  if (width < 0 || height < 0) return false;
  std::size_t n = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  std::uint8_t index[64][4] = {};
  std::uint8_t prev[4] = {0, 0, 0, 255};
  std::size_t at = 0, i = 0;
  auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(data[k]); };
  while (i < n) {
    if (at >= data.size()) return false;
    std::uint8_t op = byte(at++);
    if (op == 0xFE || op == 0xFF) {
      std::size_t len = op == 0xFE ? 3 : 4;
      if (at + len > data.size()) return false;
      for (std::size_t k = 0; k < len; ++k) prev[k] = byte(at + k);
      at += len;
    } else if ((op & 0xC0) == 0xC0) {
      std::size_t run = (op & 0x3F) + 1u;
      if (i + run > n) return false;
      for (std::size_t k = 0; k < run; ++k) std::memcpy(px + (i + k) * 4, prev, 4);
      i += run;
      continue;
    } else if ((op & 0xC0) == 0x00) {
      std::memcpy(prev, index[op], 4);
      std::memcpy(px + i * 4, prev, 4);
      ++i;
      continue;
    } else if ((op & 0xC0) == 0x40) {
      prev[0] = static_cast<std::uint8_t>(prev[0] + ((op >> 4) & 3) - 2);
      prev[1] = static_cast<std::uint8_t>(prev[1] + ((op >> 2) & 3) - 2);
      prev[2] = static_cast<std::uint8_t>(prev[2] + (op & 3) - 2);
    } else {
      if (at >= data.size()) return false;
      int dg = (op & 0x3F) - 32;
      std::uint8_t b2 = byte(at++);
      prev[0] = static_cast<std::uint8_t>(prev[0] + dg + ((b2 >> 4) & 0x0F) - 8);
      prev[1] = static_cast<std::uint8_t>(prev[1] + dg);
      prev[2] = static_cast<std::uint8_t>(prev[2] + dg + (b2 & 0x0F) - 8);
    }
    std::memcpy(index[pixelHash(prev)], prev, 4);
    std::memcpy(px + i * 4, prev, 4);
    ++i;
  }
  return at == data.size();
}

namespace {

// A font is opened once at load, so that a missing or broken font file stops the game there,
// naming its line in fonts.txt, rather than leaving its texts out later without a word.
void checkFontFile(const FontFace& f, const std::string& list, int lineNo, const std::string& file) {
  std::ifstream probe(f.file);
  if (!probe) throw ContentError::at(list, lineNo, "font file '" + file + "' is missing");
  TTF_Font* font = TTF_OpenFont(f.file.c_str(), f.pixelSize);
  if (!font) throw ContentError::at(list, lineNo, "font file '" + file + "' is not a font that can be read (" + TTF_GetError() + ")");
  TTF_CloseFont(font);
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, const std::string& fontDir, double rasterScale, bool checkFonts)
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
    if (checkFonts) checkFontFile(f, list, lineNo, file);
    fonts_[name] = f;
  }
  if (fonts_.empty()) throw ContentError::at(list, 0, "no fonts are listed");
  // The software renderer paints on the window's own pixels: pictures are kept in their format.
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(r_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE))
    if (SDL_Window* window = SDL_RenderGetWindow(r_)) matchSurfaceFormat(SDL_GetWindowPixelFormat(window));
}

SdlPainter::~SdlPainter() {
  stopBackground();
  dropCaches();
  for (auto& [name, f] : fonts_)
    for (auto& [size, font] : f.opened) TTF_CloseFont(font);
}

void SdlPainter::prepareInBackground(const std::vector<const PictureInfo*>& pictures, bool first) {
  std::unordered_map<const PictureInfo*, int> rank;
  for (const PictureInfo* p : pictures) rank.emplace(p, static_cast<int>(rank.size()));
  if (first)
    for (const auto& [p, r] : aheadRank_) rank.emplace(p, static_cast<int>(pictures.size()) + r);
  aheadRank_.swap(rank);
  std::lock_guard<std::mutex> lock(workMutex_);
  std::deque<const PictureInfo*> queue;
  for (const PictureInfo* p : pictures)
    if (p && !pictures_.count(p) && std::find(queue.begin(), queue.end(), p) == queue.end() &&
        std::find(making_.begin(), making_.end(), p) == making_.end() &&
        std::none_of(prepared_.begin(), prepared_.end(), [p](const Prepared& r) { return r.picture == p; }))
      queue.push_back(p);
  if (first)
    for (const PictureInfo* p : toPrepare_)
      if (std::find(queue.begin(), queue.end(), p) == queue.end()) queue.push_back(p);
  toPrepare_.swap(queue);
  if (toPrepare_.empty()) return;
  // Two threads: the next scene's pictures within a second even at a large raster scale, with
  // the frames and other programs still given a core.
  while (workers_.size() < 2) {
    stopWorker_ = false;
    workers_.emplace_back([this] {
      std::unique_lock<std::mutex> lock(workMutex_);
      // One large picture (a backdrop, a picture over the whole scene) at a time, the other
      // thread making the small ones meanwhile: two at once would hold two large pictures' pixels
      // beside the window's, and the next scene seldom has more than one.
      auto large = [](const PictureInfo* p) { return p->width * p->height >= kLargePictureArea; };
      auto next = [&] {
        const bool makingLarge = std::any_of(making_.begin(), making_.end(), large);
        return std::find_if(toPrepare_.begin(), toPrepare_.end(),
                            [&](const PictureInfo* p) { return !makingLarge || !large(p); });
      };
      for (;;) {
        workReady_.wait(lock, [&] { return stopWorker_ || next() != toPrepare_.end(); });
        if (stopWorker_) return;
        auto at = next();
        const PictureInfo* p = *at;
        toPrepare_.erase(at);
        making_.push_back(p);
        lock.unlock();
        bool fromDisk = false;
        SDL_Surface* s = loadPicture(*p, fromDisk);  // reads the scale and the folder, which stay while it runs
        lock.lock();
        making_.erase(std::find(making_.begin(), making_.end(), p));
        prepared_.push_back({p, s, fromDisk});
        workDone_.notify_all();
        workReady_.notify_all();  // a large picture may wait for this one
      }
    });
  }
  workReady_.notify_all();
}

std::size_t SdlPainter::picturesWaiting() {
  std::lock_guard<std::mutex> lock(workMutex_);
  return toPrepare_.size();
}

std::size_t SdlPainter::picturesReady() {
  std::lock_guard<std::mutex> lock(workMutex_);
  return prepared_.size();
}

bool SdlPainter::takeFromBackground(const PictureInfo* p, SDL_Surface*& s, bool& fromDisk) {
  std::unique_lock<std::mutex> lock(workMutex_);
  if (auto q = std::find(toPrepare_.begin(), toPrepare_.end(), p); q != toPrepare_.end()) toPrepare_.erase(q);
  // Half made already: waiting costs less than making it again.
  auto making = [&] { return std::find(making_.begin(), making_.end(), p) != making_.end(); };
  if (making()) {
    const Uint64 start = SDL_GetPerformanceCounter();
    workDone_.wait(lock, [&] { return !making(); });
    counts_.waitedMs += static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000.0 /
                        static_cast<double>(SDL_GetPerformanceFrequency());
  }
  auto ready = std::find_if(prepared_.begin(), prepared_.end(), [p](const Prepared& r) { return r.picture == p; });
  if (ready == prepared_.end()) return false;
  s = ready->pixels;
  fromDisk = ready->fromDisk;
  prepared_.erase(ready);
  return true;
}

void SdlPainter::stopBackground() {
  {
    std::lock_guard<std::mutex> lock(workMutex_);
    stopWorker_ = true;
    toPrepare_.clear();
  }
  workReady_.notify_all();
  for (std::thread& t : workers_) t.join();
  workers_.clear();
  for (Prepared& p : prepared_) freePixels(p.pixels);
  prepared_.clear();
}

void SdlPainter::adoptPrepared(std::uint64_t keptAs, Uint64 untilTick) {
  std::size_t coming = 0;
  int soonest = std::numeric_limits<int>::max();  // the place ahead of the soonest needed of those
  {
    std::lock_guard<std::mutex> lock(workMutex_);
    for (const PictureInfo* p : making_) {
      coming += expectedBytes(*p);
      soonest = std::min(soonest, aheadPlace(p));
    }
    for (const Prepared& p : prepared_) {
      coming += pixelBytes(p.pixels);
      soonest = std::min(soonest, aheadPlace(p.picture));
    }
    if (coming == 0 && prepared_.empty()) return;
  }
  // The pictures being made, and those made but not kept yet, count against the budget before
  // they come, so that the pixels kept and those on their way stay within it together.
  if (coming > 0) makeRoom(coming, soonest);
  for (bool first = true;; first = false) {
    if (untilTick != 0 && !first && SDL_GetPerformanceCounter() >= untilTick) return;
    Prepared p{};
    {
      std::lock_guard<std::mutex> lock(workMutex_);
      if (prepared_.empty()) return;
      p = prepared_.front();
      prepared_.erase(prepared_.begin());
    }
    const std::size_t bytes = pixelBytes(p.pixels);
    // Its texture is a copy made while its pixels are still there: room for both beside what is
    // still coming, so that memory stays within the budget even then (else, room for the texture).
    if (!pictures_.count(p.picture)) makeRoom(coming + bytes, aheadPlace(p.picture));
    coming -= std::min(coming, bytes);
    if (pictures_.count(p.picture) || !makeRoom(bytes, aheadPlace(p.picture))) {
      freePixels(p.pixels);  // made meanwhile, or no room: made again when painted
      continue;
    }
    ++counts_.preparedAhead;
    std::uint64_t now = paintNo_;
    paintNo_ = keptAs;
    addPicture(p.picture, p.pixels, p.fromDisk);
    paintNo_ = now;
  }
}

void SdlPainter::dropCaches() {
  for (auto& [p, t] : pictures_)
    if (t.tex) SDL_DestroyTexture(t.tex);
  pictures_.clear();
  pictureBytes_ = 0;
  for (auto& [k, t] : texts_) SDL_DestroyTexture(t.tex);
  texts_.clear();
  textBytes_ = 0;
}

void SdlPainter::setRasterScale(double scale) {
  if (scale == scale_) return;
  stopBackground();
  dropCaches();
  scale_ = scale;
  if (!diskCache_.empty()) setDiskCache(diskCache_, diskCap_);  // the scale in use is kept first
}

void SdlPainter::setDiskCache(const std::string& folder, std::uintmax_t cap) {
  if (folder != diskCache_) stopBackground();
  diskCache_ = folder;
  diskCap_ = cap;
  diskWritten_ = 0;
  diskBytes_ = 0;
  if (folder.empty()) return;
  CacheTrim t = trimPictureCache(folder, cap, scale_);
  diskBytes_ = t.bytes;
  counts_.trimmed += t.removed;
}

void SdlPainter::keepDiskCap() {
  if (diskCache_.empty() || diskBytes_ + diskWritten_ <= diskCap_) return;
  setDiskCache(diskCache_, diskCap_);
}

FontFace* SdlPainter::face(const std::string& name) {
  auto it = fonts_.find(name);
  if (it == fonts_.end()) it = fonts_.find("fontA18");
  return it == fonts_.end() ? nullptr : &it->second;
}

int SdlPainter::rasterSize(const FontFace& f, double factor) {
  return std::clamp(static_cast<int>(std::lround(f.pixelSize * factor)), 4, 400);
}

TTF_Font* SdlPainter::font(FontFace& f, int rasterSize) {
  auto open = f.opened.find(rasterSize);
  f.used[rasterSize] = paintNo_;
  if (open == f.opened.end()) {
    open = f.opened.emplace(rasterSize, TTF_OpenFont(f.file.c_str(), rasterSize)).first;
    closeOldFonts();
  }
  return open->second;
}

void SdlPainter::closeOldFonts() {
  std::size_t n = 0;
  for (const auto& [name, f] : fonts_) n += f.opened.size();
  for (; n > kFontSizesKept; --n) {
    FontFace* oldest = nullptr;
    int size = 0;
    for (auto& [name, f] : fonts_)
      for (const auto& [s, font] : f.opened)
        if (f.used[s] < paintNo_ && (!oldest || f.used[s] < oldest->used[size])) oldest = &f, size = s;
    if (!oldest) return;  // all in the frame being painted
    TTF_CloseFont(oldest->opened[size]);
    oldest->opened.erase(size);
    oldest->used.erase(size);
  }
}

void SdlPainter::setTextFolder(const std::string& folder, bool write) {
  textFolder_ = folder;
  writeTexts_ = write && !folder.empty();
  if (writeTexts_) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
  }
}

namespace {

// A text folder's file: "KTX1", the length of the line's key and the key (font file, size,
// colour, text), width, height and line skip, then the pixels (ARGB, coded as the picture
// cache's). The file is named by the key's hash; the key inside tells a clash apart.
constexpr char kTextMagic[4] = {'K', 'T', 'X', '1'};
// A line is never wider or taller than this many pixels (the largest font size is 400).
constexpr std::uint32_t kMostTextSide = 1 << 14;

std::string textFileName(const std::string& folder, const std::string& key) {
  char name[32];
  std::snprintf(name, sizeof name, "%016llx.tx", static_cast<unsigned long long>(fnv1a(key)));
  return folder + "/" + name;
}

// The pixels in `format` (freeing those given), or as they are when they cannot be converted.
// RGBA into the window's usual BGRA order is done in place, without a second copy of a large
// picture: the result then only views the pixels of the surface given, which it keeps as its
// userdata (freed with it by freePixels).
SDL_Surface* inFormat(SDL_Surface* s, Uint32 format) {
  if (!s || s->format->format == format) return s;
  if (SDL_BYTEORDER == SDL_LIL_ENDIAN && s->format->format == SDL_PIXELFORMAT_RGBA32 &&
      format == SDL_PIXELFORMAT_ARGB8888 && s->pitch == s->w * 4 && !s->userdata) {
    if (SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(s->pixels, s->w, s->h, 32, s->pitch, format)) {
      auto* px = static_cast<std::uint8_t*>(s->pixels);
      const std::size_t n = pixelBytes(s);
      for (std::size_t i = 0; i < n; i += 4) std::swap(px[i], px[i + 2]);
      view->userdata = s;
      return view;
    }
  }
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, format, 0);
  if (!c) return s;
  SDL_FreeSurface(s);
  return c;
}

}  // namespace

SDL_Surface* SdlPainter::textFromFolder(const std::string& key, int& skip) {
  if (textFolder_.empty() || writeTexts_) return nullptr;
  std::error_code ec;
  const std::string file = textFileName(textFolder_, key);
  if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
  const std::string data = readFile(file);
  const std::size_t at = 8 + key.size();
  if (data.size() < at + 12 || std::memcmp(data.data(), kTextMagic, 4) != 0 || getLE(data, 4, 4) != key.size() ||
      data.compare(8, key.size(), key) != 0)
    return nullptr;
  const auto w = static_cast<std::uint32_t>(getLE(data, at, 4)), h = static_cast<std::uint32_t>(getLE(data, at + 4, 4));
  skip = static_cast<int>(getLE(data, at + 8, 4));
  if (w == 0 || h == 0 || w > kMostTextSide || h > kMostTextSide || skip <= 0 || skip > static_cast<int>(kMostTextSide))
    return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(w), static_cast<int>(h), 32, SDL_PIXELFORMAT_ARGB8888);
  if (s && s->pitch == s->w * 4 &&
      decodePixels(data.substr(at + 12), s->w, s->h, static_cast<std::uint8_t*>(s->pixels)))
    return s;
  SDL_FreeSurface(s);
  return nullptr;
}

void SdlPainter::keepTextInFolder(const std::string& key, SDL_Surface* line, int skip) {
  if (!writeTexts_ || line->format->format != SDL_PIXELFORMAT_ARGB8888) return;
  std::string rows;
  for (int y = 0; y < line->h; ++y)
    rows.append(static_cast<const char*>(line->pixels) + static_cast<std::ptrdiff_t>(y) * line->pitch,
                static_cast<std::size_t>(line->w) * 4);
  std::string data(kTextMagic, 4);
  putU32(data, static_cast<std::uint32_t>(key.size()));
  data += key;
  putU32(data, static_cast<std::uint32_t>(line->w));
  putU32(data, static_cast<std::uint32_t>(line->h));
  putU32(data, static_cast<std::uint32_t>(skip));
  data += encodePixels(reinterpret_cast<const std::uint8_t*>(rows.data()), line->w, line->h);
  std::ofstream(textFileName(textFolder_, key), std::ios::binary).write(data.data(), static_cast<std::streamsize>(data.size()));
}

void SdlPainter::matchSurfaceFormat(Uint32 surfaceFormat) {
  // The same channel order with alpha: the picture's pixels copy or blend straight onto it.
  Uint32 want = SDL_PIXELFORMAT_RGBA32;
  if (surfaceFormat == SDL_PIXELFORMAT_RGB888 || surfaceFormat == SDL_PIXELFORMAT_ARGB8888) want = SDL_PIXELFORMAT_ARGB8888;
  if (surfaceFormat == SDL_PIXELFORMAT_BGR888 || surfaceFormat == SDL_PIXELFORMAT_ABGR8888) want = SDL_PIXELFORMAT_ABGR8888;
  if (want == pictureFormat_) return;
  stopBackground();
  for (auto& [p, t] : pictures_)
    if (t.tex) SDL_DestroyTexture(t.tex);
  pictures_.clear();
  pictureBytes_ = 0;
  pictureFormat_ = want;
}

SDL_Surface* SdlPainter::loadPicture(const PictureInfo& p, bool& fromDisk) const {
  return inFormat(loadPixels(p, fromDisk), pictureFormat_);
}

SDL_Surface* SdlPainter::loadPixels(const PictureInfo& p, bool& fromDisk) const {
  fromDisk = false;
  std::string svg = scaledSvg(readFile(p.file), p, scale_);
  const SDL_version* img = IMG_Linked_Version();
  std::uint64_t key = fnv1a(svg + '\x1f' + std::to_string(scale_) + '\x1f' + std::to_string(img->major) + '.' +
                            std::to_string(img->minor) + '.' + std::to_string(img->patch));
  std::string cached = diskCache_.empty() ? std::string() : cacheFileName(diskCache_, p, scale_);
  if (!cached.empty()) {
    std::string data = readCacheFile(cached, key, p, scale_);
    if (!data.empty()) {
      auto w = static_cast<int>(getLE(data, 12, 4)), h = static_cast<int>(getLE(data, 16, 4));
      if (w > 0 && h > 0 && w <= 4 * kMaxPictureSide && h <= 4 * kMaxPictureSide) {
        if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)) {
          if (s->pitch == w * 4 && decodePixels(data.substr(kCacheHeader), w, h, static_cast<std::uint8_t*>(s->pixels))) {
            fromDisk = true;
            notePictureUsed(cached);
            return s;
          }
          SDL_FreeSurface(s);
        }
      }
    }
  }
  SDL_Surface* s = nullptr;
  if (SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()))) {
    if (SDL_Surface* raw = IMG_LoadTyped_RW(rw, 1, "SVG")) {
      s = raw->format->format == SDL_PIXELFORMAT_RGBA32 ? raw : SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
      if (s != raw) SDL_FreeSurface(raw);
    }
  }
  if (!s) return nullptr;
  if (!cached.empty() && s->pitch == s->w * 4) {
    std::string data(kCacheMagic, 4);
    putU64(data, key);
    putU32(data, static_cast<std::uint32_t>(s->w));
    putU32(data, static_cast<std::uint32_t>(s->h));
    data += encodePixels(static_cast<const std::uint8_t*>(s->pixels), s->w, s->h);
    // Written aside and renamed into place, so a game running at the same time never reads half a file.
    std::error_code ec;
    std::filesystem::create_directories(diskCache_, ec);
    std::string tmp = cached + ".tmp" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + "-" +
                      std::to_string(SDL_GetPerformanceCounter());
    {
      std::ofstream out(tmp, std::ios::binary);
      out.write(data.data(), static_cast<std::streamsize>(data.size()));
      out.close();
      if (out) std::filesystem::rename(tmp, cached, ec);
      if (out && !ec) diskWritten_ += data.size();
    }
    std::filesystem::remove(tmp, ec);
  }
  return s;
}

SDL_Texture* SdlPainter::pictureTexture(const PictureInfo* p) {
  auto it = pictures_.find(p);
  if (it != pictures_.end()) {
    it->second.lastPaint = paintNo_;
    return it->second.tex;
  }
  // Room is made first, so the budget holds while the new pixels are made, not only after.
  makeRoom(expectedBytes(*p));
  bool fromDisk = false;
  SDL_Surface* s = nullptr;
  if (takeFromBackground(p, s, fromDisk))
    ++counts_.preparedAhead;
  else
    s = loadPicture(*p, fromDisk);
  return addPicture(p, s, fromDisk);
}

SDL_Texture* SdlPainter::addPicture(const PictureInfo* p, SDL_Surface* s, bool fromDisk) {
  PictureTex t;
  t.lastPaint = paintNo_;
  if (s) {
    ++(fromDisk ? counts_.fromDisk : counts_.rasterised);
    t.tex = SDL_CreateTextureFromSurface(r_, s);
    if (t.tex) {
      SDL_SetTextureBlendMode(t.tex, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(t.tex, SDL_ScaleModeLinear);
      t.bytes = pixelBytes(s);
    }
    freePixels(s);
  }
  pictures_[p] = t;
  pictureBytes_ += t.bytes;
  keepBudget();
  keepDiskCap();
  return t.tex;
}

std::size_t SdlPainter::expectedBytes(const PictureInfo& p) const {
  return static_cast<std::size_t>(std::ceil(p.width * scale_)) * static_cast<std::size_t>(std::ceil(p.height * scale_)) * 4;
}

int SdlPainter::aheadRank(const PictureInfo* p) const {
  auto it = aheadRank_.find(p);
  return it == aheadRank_.end() ? -1 : it->second;
}

int SdlPainter::aheadPlace(const PictureInfo* p) const {
  int r = aheadRank(p);
  return r >= 0 ? r : std::numeric_limits<int>::max();  // one no longer ahead comes after all those that are
}

bool SdlPainter::makeRoom(std::size_t bytes, int ahead) {
  while (pictureBytes_ + bytes > budget_) {
    auto victim = pictures_.end();
    for (auto it = pictures_.begin(); it != pictures_.end(); ++it) {
      if (ahead >= 0)
        if (int r = aheadRank(it->first); r >= 0 && r <= ahead) continue;  // needed as soon or sooner
      if (it->second.tex && it->second.lastPaint < paintNo_ &&
          (victim == pictures_.end() || it->second.lastPaint < victim->second.lastPaint))
        victim = it;
    }
    if (victim == pictures_.end()) return false;  // everything left is in the frame being painted
    SDL_DestroyTexture(victim->second.tex);
    pictureBytes_ -= victim->second.bytes;
    const PictureInfo* gone = victim->first;
    pictures_.erase(victim);
    ++counts_.dropped;
    if (ahead < 0 && aheadRank(gone) >= 0) prepareAgain(gone);  // pushed out by the scene on screen
  }
  return true;
}

void SdlPainter::prepareAgain(const PictureInfo* p) {
  // Dropped for the scene on screen while still ahead: made ready again, in its place in the list.
  std::lock_guard<std::mutex> lock(workMutex_);
  if (workers_.empty() || std::find(toPrepare_.begin(), toPrepare_.end(), p) != toPrepare_.end()) return;
  auto at = std::find_if(toPrepare_.begin(), toPrepare_.end(), [&](const PictureInfo* q) { return aheadPlace(q) > aheadRank(p); });
  toPrepare_.insert(at, p);
  workReady_.notify_one();
}

void SdlPainter::keepBudget() {
  if (pictureBytes_ > budget_) makeRoom(0);
}

void SdlPainter::prepareAll(const std::vector<const PictureInfo*>& pictures, int threads) {
  std::vector<const PictureInfo*> todo;
  for (const PictureInfo* p : pictures)
    if (p && !pictures_.count(p)) todo.push_back(p);
  std::vector<SDL_Surface*> surfaces(todo.size(), nullptr);
  std::vector<char> fromDisk(todo.size(), 0);
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i; (i = next++) < todo.size();) {
      bool disk = false;
      surfaces[i] = loadPicture(*todo[i], disk);
      fromDisk[i] = disk;
    }
  };
  std::vector<std::thread> pool;
  for (int i = 1; i < threads; ++i) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();
  for (std::size_t i = 0; i < todo.size(); ++i) {
    std::size_t bytes = pixelBytes(surfaces[i]);
    if (!makeRoom(bytes)) {
      freePixels(surfaces[i]);  // no room: it is made again when painted
      continue;
    }
    addPicture(todo[i], surfaces[i], fromDisk[i] != 0);
  }
}


void SdlPainter::paint(const DisplayList& list) {
  // Kept as if painted a frame ago, so that they may go to make room before anything on screen.
  adoptPrepared(paintNo_ > 1 ? paintNo_ - 1 : paintNo_);
  paintWhole(list);
}

void SdlPainter::paintWhole(const DisplayList& list) {
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r_, list.clear.r, list.clear.g, list.clear.b, 255);
  SDL_RenderClear(r_);
  paintCommands(list, nullptr);
  endPaint();
}

void SdlPainter::paintCommands(const DisplayList& list, const SDL_FRect* area) {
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
    if (area) {  // only what reaches the area is drawn; the rest of a picture still counts as painted
      Box b = bounds(c, false);
      if (b.x1 <= area->x || b.y1 <= area->y || b.x0 >= area->x + area->w || b.y0 >= area->y + area->h) {
        if (c.kind == DrawCommand::Kind::Picture)
          if (auto it = pictures_.find(c.picture); it != pictures_.end()) it->second.lastPaint = paintNo_;
        continue;
      }
    }
    switch (c.kind) {
      case DrawCommand::Kind::Picture: drawPicture(c); break;
      case DrawCommand::Kind::Text: drawText(c); break;
      case DrawCommand::Kind::Line: drawLine(c); break;
      case DrawCommand::Kind::Circle: drawCircle(c); break;
      case DrawCommand::Kind::Rect: drawRect(c); break;
    }
  }
}

void SdlPainter::endPaint() {
  if (texts_.size() > kTextCacheLimit || static_cast<double>(textBytes_) > kTextCacheBytes * std::max(1.0, scale_ * scale_)) {
    for (auto it = texts_.begin(); it != texts_.end();) {
      if (it->second.lastPaint >= paintNo_) {
        ++it;
        continue;
      }
      SDL_DestroyTexture(it->second.tex);
      textBytes_ -= static_cast<std::size_t>(it->second.w) * static_cast<std::size_t>(it->second.h) * 4;
      it = texts_.erase(it);
    }
  }
  ++paintNo_;  // what this frame painted is now the most recent, and may go to make room later
}

namespace {

// Where a picture lands in scene units, and its turning point within that rectangle.
SDL_FRect pictureRect(const DrawCommand& c, SDL_FPoint& centre) {
  const PictureInfo& p = *c.picture;
  double ax = std::fabs(c.xscale), ay = std::fabs(c.yscale);
  // With a mirrored axis the reference point is measured from the other edge.
  double ox = (c.xscale < 0 ? p.width - p.originX : p.originX) * ax;
  double oy = (c.yscale < 0 ? p.height - p.originY : p.originY) * ay;
  centre = SDL_FPoint{static_cast<float>(ox), static_cast<float>(oy)};
  return SDL_FRect{static_cast<float>(c.x - ox), static_cast<float>(c.y - oy), static_cast<float>(p.width * ax),
                   static_cast<float>(p.height * ay)};
}

}  // namespace

SdlPainter::Box SdlPainter::bounds(const DrawCommand& c, bool make) {
  float sx = 1, sy = 1;
  SDL_RenderGetScale(r_, &sx, &sy);
  Box b;
  auto add = [&b](float x, float y) {
    b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y), b.x1 = std::max(b.x1, x), b.y1 = std::max(b.y1, y);
  };
  auto start = [&b](float x, float y) { b.x0 = b.x1 = x, b.y0 = b.y1 = y; };
  switch (c.kind) {
    case DrawCommand::Kind::Picture: {
      if (!c.picture) return b;
      SDL_FPoint centre;
      SDL_FRect d = pictureRect(c, centre);
      if (c.angle == 0) {
        start(d.x, d.y);
        add(d.x + d.w, d.y + d.h);
      } else {  // turned about its reference point: within the circle through its farthest corner
        float cx = d.x + centre.x, cy = d.y + centre.y;
        float r = std::max(std::hypot(std::max(centre.x, d.w - centre.x), std::max(centre.y, d.h - centre.y)), 0.0f);
        start(cx - r, cy - r);
        add(cx + r, cy + r);
      }
      b.exact = c.angle == 0 && c.xscale > 0 && c.yscale > 0;
      if (b.exact) {
        auto it = pictures_.find(c.picture);
        SDL_Texture* tex = it != pictures_.end() ? it->second.tex : make ? pictureTexture(c.picture) : nullptr;
        int tw = 0, th = 0;
        b.exact = tex && SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th) == 0 &&
                  static_cast<int>(d.w * sx) == tw && static_cast<int>(d.h * sy) == th;
      }
      return b;
    }
    case DrawCommand::Kind::Text: {
      bool any = false;
      layText(c, [&](SDL_Texture* tex, const SDL_FRect& d) {
        if (!any) start(d.x, d.y);
        any = true;
        add(d.x, d.y);
        add(d.x + d.w, d.y + d.h);
        int tw = 0, th = 0;
        if (SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th) != 0 || static_cast<int>(d.w * sx) != tw ||
            static_cast<int>(d.h * sy) != th)
          b.exact = false;
      });
      return b;
    }
    case DrawCommand::Kind::Line: {
      double dx = c.x2 - c.x, dy = c.y2 - c.y, len = std::hypot(dx, dy);
      if (len == 0) return b;
      double nx = -dy / len * c.width / 2, ny = dx / len * c.width / 2;
      start(static_cast<float>(c.x + nx), static_cast<float>(c.y + ny));
      add(static_cast<float>(c.x - nx), static_cast<float>(c.y - ny));
      add(static_cast<float>(c.x2 + nx), static_cast<float>(c.y2 + ny));
      add(static_cast<float>(c.x2 - nx), static_cast<float>(c.y2 - ny));
      return b;
    }
    case DrawCommand::Kind::Circle:
      start(static_cast<float>(c.x - c.width), static_cast<float>(c.y - c.width));
      add(static_cast<float>(c.x + c.width), static_cast<float>(c.y + c.width));
      return b;
    case DrawCommand::Kind::Rect:
      start(static_cast<float>(c.x), static_cast<float>(c.y));
      add(static_cast<float>(c.x + c.x2), static_cast<float>(c.y + c.y2));
      return b;
  }
  return b;
}

// A window's frame keeps what the background threads made after its paint, until this long
// after the frame began (at least one picture): the small paints of a scene on screen, and its
// still frames, leave plenty of time for it. A frame that paints much of the window (a new scene,
// the keypad coming up) keeps none, nor does the frame after it: their paint is what the player
// waits for.
constexpr double kAdoptUntilMs = 12;

Uint64 SdlPainter::frameDeadline() {
  return SDL_GetPerformanceCounter() +
         static_cast<Uint64>(kAdoptUntilMs / 1000 * static_cast<double>(SDL_GetPerformanceFrequency()));
}

void SdlPainter::paintChanges(const DisplayList* before, const DisplayList& now, std::vector<SDL_Rect>& areas) {
  const Uint64 until = frameDeadline();
  paintChangedAreas(before, now, areas);
  long long painted = 0;
  for (const SDL_Rect& a : areas) painted += static_cast<long long>(a.w) * a.h;
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(r_, &ow, &oh);
  if (painted * 4 >= static_cast<long long>(ow) * oh) keepNoneFrames_ = 2;
  keepReady(until);
}

void SdlPainter::keepReady(Uint64 untilTick) {
  if (keepNoneFrames_ > 0) {
    --keepNoneFrames_;
    return;
  }
  // Kept as if painted before the frame just painted, so that they may go to make room before
  // anything on screen.
  adoptPrepared(paintNo_ > 2 ? paintNo_ - 2 : 0, untilTick ? untilTick : frameDeadline());
}

void SdlPainter::paintChangedAreas(const DisplayList* before, const DisplayList& now, std::vector<SDL_Rect>& areas) {
  areas.clear();
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(r_, &ow, &oh);
  auto whole = [&] {
    paintWhole(now);
    areas.push_back(SDL_Rect{0, 0, ow, oh});
    ++counts_.paints;
    counts_.pixelsPainted += static_cast<long long>(ow) * oh;
  };
  if (!before || before->width != now.width || before->height != now.height || !(before->clear == now.clear) ||
      before->backdrop != now.backdrop || before->backdropXScale != now.backdropXScale ||
      before->backdropYScale != now.backdropYScale)
    return whole();
  // What differs: with as many commands as before, each one that changed (before and after); else
  // everything between the unchanged start and the unchanged end of the list.
  const std::vector<DrawCommand>& a = before->commands;
  const std::vector<DrawCommand>& b = now.commands;
  std::vector<Box> dirty;
  auto mark = [&](const DrawCommand& c) {
    Box x = bounds(c, false);
    if (!x.empty()) dirty.push_back(x);
  };
  if (a.size() == b.size()) {
    for (std::size_t i = 0; i < a.size(); ++i)
      if (!(a[i] == b[i])) mark(a[i]), mark(b[i]);
  } else {
    std::size_t head = 0, tail = 0, n = std::min(a.size(), b.size());
    while (head < n && a[head] == b[head]) ++head;
    while (tail < n - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) ++tail;
    for (std::size_t i = head; i < a.size() - tail; ++i) mark(a[i]);
    for (std::size_t i = head; i < b.size() - tail; ++i) mark(b[i]);
  }
  if (dirty.empty()) return;
  // Whole scene units with a margin for smoothing, within the scene.
  struct Area {
    int x0, y0, x1, y1;
    long size() const { return long(x1 - x0) * (y1 - y0); }
  };
  std::vector<Area> todo;
  auto area = [&](const Box& x) {
    return Area{std::max(0, static_cast<int>(std::floor(x.x0)) - 2), std::max(0, static_cast<int>(std::floor(x.y0)) - 2),
                std::min(now.width, static_cast<int>(std::ceil(x.x1)) + 2),
                std::min(now.height, static_cast<int>(std::ceil(x.y1)) + 2)};
  };
  for (const Box& x : dirty)
    if (Area r = area(x); r.x1 > r.x0 && r.y1 > r.y0) todo.push_back(r);
  if (todo.empty()) return;
  // A stretched, turned or mirrored picture (or text) that an area cuts is taken in whole, so the
  // renderer never stretches a part of it; areas that meet, or nearly, become one.
  std::vector<Box> drawn(b.size());
  for (std::size_t i = 0; i < b.size(); ++i) drawn[i] = bounds(b[i], true);
  auto meets = [](const Area& p, const Area& q) { return p.x0 < q.x1 && q.x0 < p.x1 && p.y0 < q.y1 && q.y0 < p.y1; };
  auto join = [](const Area& p, const Area& q) {
    return Area{std::min(p.x0, q.x0), std::min(p.y0, q.y0), std::max(p.x1, q.x1), std::max(p.y1, q.y1)};
  };
  for (bool again = true; again;) {
    again = false;
    for (Area& r : todo)
      for (const Box& x : drawn) {
        if (x.exact || x.empty()) continue;
        Area xa = area(x);
        if (meets(r, xa) && (xa.x0 < r.x0 || xa.y0 < r.y0 || xa.x1 > r.x1 || xa.y1 > r.y1)) r = join(r, xa), again = true;
      }
    for (std::size_t i = 0; i < todo.size(); ++i)
      for (std::size_t j = i + 1; j < todo.size(); ++j) {
        Area u = join(todo[i], todo[j]);
        if (meets(todo[i], todo[j]) || u.size() * 3 <= (todo[i].size() + todo[j].size()) * 4) {
          todo[i] = u;
          todo.erase(todo.begin() + static_cast<std::ptrdiff_t>(j));
          again = true;
          --j;
        }
      }
  }
  long total = 0;
  for (const Area& r : todo) total += r.size();
  if (total * 2 > long(now.width) * now.height) return whole();  // mostly new: one paint is cheaper
  float sx = 1, sy = 1;
  SDL_RenderGetScale(r_, &sx, &sy);
  SDL_Rect view{};
  SDL_RenderGetViewport(r_, &view);
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  for (const Area& r : todo) {
    SDL_Rect clip{r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0};
    SDL_RenderSetClipRect(r_, &clip);
    // The clear colour first, as a whole paint starts; a little wider, the clip cuts it exactly.
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, now.clear.r, now.clear.g, now.clear.b, 255);
    SDL_Rect fill{clip.x - 1, clip.y - 1, clip.w + 2, clip.h + 2};
    SDL_RenderFillRect(r_, &fill);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    SDL_FRect f{static_cast<float>(clip.x), static_cast<float>(clip.y), static_cast<float>(clip.w), static_cast<float>(clip.h)};
    paintCommands(now, &f);
    SDL_RenderSetClipRect(r_, nullptr);
    // In output pixels, a pixel wider each side than what the clip let through.
    int x0 = std::max(0, static_cast<int>(std::floor((r.x0 + view.x - 1) * sx)));
    int y0 = std::max(0, static_cast<int>(std::floor((r.y0 + view.y - 1) * sy)));
    int x1 = std::min(ow, static_cast<int>(std::ceil((r.x1 + view.x + 1) * sx)));
    int y1 = std::min(oh, static_cast<int>(std::ceil((r.y1 + view.y + 1) * sy)));
    if (x1 > x0 && y1 > y0) {
      areas.push_back(SDL_Rect{x0, y0, x1 - x0, y1 - y0});
      ++counts_.paints;
      counts_.pixelsPainted += static_cast<long long>(x1 - x0) * (y1 - y0);
    }
  }
  endPaint();
}

std::size_t windowPictureBudget(double rasterScale) {
  double bytes = 16.0 * (1 << 20) * rasterScale * rasterScale;
  return static_cast<std::size_t>(std::clamp(bytes, 16.0 * (1 << 20), static_cast<double>(kMaxWindowPictureBudget)));
}

void paintWindow(SDL_Window* window, SDL_Renderer* renderer, SdlPainter& painter, const DisplayList* before,
                 const DisplayList& now) {
  painter.setPictureBudget(windowPictureBudget(painter.rasterScale()));
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) {
    static thread_local std::vector<SDL_Rect> areas;
    painter.paintChanges(before, now, areas);
    SDL_RenderFlush(renderer);
    if (!areas.empty()) SDL_UpdateWindowSurfaceRects(window, areas.data(), static_cast<int>(areas.size()));
    return;
  }
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  painter.paint(now);
  SDL_RenderPresent(renderer);
}

void SdlPainter::drawPicture(const DrawCommand& c) {
  SDL_Texture* tex = pictureTexture(c.picture);
  if (!tex) return;
  SDL_FPoint centre;
  SDL_FRect dst = pictureRect(c, centre);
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
  layText(c, [this](SDL_Texture* tex, const SDL_FRect& dst) { SDL_RenderCopyF(r_, tex, nullptr, &dst); });
}

template <class Place>
void SdlPainter::layText(const DrawCommand& c, const Place& place) {
  if (c.text.empty() || c.xscale == 0 || c.yscale == 0) return;
  // Rasterised at the larger text scale times the raster scale, so scaled text stays sharp.
  double textScale = std::max(std::fabs(c.xscale), std::fabs(c.yscale));
  FontFace* fontFace = face(c.style.font);
  if (!fontFace) return;
  const int size = rasterSize(*fontFace, scale_ * textScale), base = fontFace->pixelSize;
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
  // Each line's texture: kept from an earlier paint, read from the text folder, or rendered (only
  // then is the font opened).
  std::vector<TextTex*> shown(lines.size(), nullptr);
  int skipPixels = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    std::string key = c.style.font + '\x1f' + std::to_string(size) + '\x1f' + c.colour.hex() + '\x1f' + lines[i];
    auto it = texts_.find(key);
    if (it == texts_.end()) {
      int skip = 0;
      SDL_Surface* surf = textFromFolder(key, skip);
      if (surf) {
        ++counts_.textsFromFolder;
      } else {
        TTF_Font* f = font(*fontFace, size);
        if (!f) return;
        surf = TTF_RenderUTF8_Blended(f, lines[i].c_str(), sdl(c.colour));
        if (!surf) continue;
        skip = TTF_FontLineSkip(f);
        keepTextInFolder(key, surf, skip);
      }
      TextTex t{SDL_CreateTextureFromSurface(r_, surf), surf->w, surf->h, skip, 0};
      SDL_FreeSurface(surf);
      if (!t.tex) continue;
      SDL_SetTextureScaleMode(t.tex, SDL_ScaleModeLinear);
      it = texts_.emplace(key, t).first;
      textBytes_ += static_cast<std::size_t>(t.w) * static_cast<std::size_t>(t.h) * 4;
    }
    shown[i] = &it->second;
    skipPixels = it->second.skip;
  }
  double skip = skipPixels * unit * std::fabs(c.yscale);
  double total = skip * static_cast<double>(lines.size());
  double top = c.y;
  if (c.style.valign == VAlign::Middle) top -= total / 2;
  if (c.style.valign == VAlign::Bottom) top -= total;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    TextTex* t = shown[i];
    if (!t) continue;
    t->lastPaint = paintNo_;
    double w = t->w * unit * std::fabs(c.xscale), h = t->h * unit * std::fabs(c.yscale);
    double left = c.x;
    if (c.style.halign == HAlign::Centre) left -= w / 2;
    if (c.style.halign == HAlign::Right) left -= w;
    SDL_FRect dst{static_cast<float>(left), static_cast<float>(top + skip * static_cast<double>(i)),
                  static_cast<float>(w), static_cast<float>(h)};
    place(t->tex, dst);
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
