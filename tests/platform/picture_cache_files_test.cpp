// Whatever stands in the picture cache (a link to a device, a pipe, a file that lies about its
// size) never hangs the game or makes it allocate more than the picture needs: the file is
// removed and the picture made and kept anew.
#include <SDL.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl_painter.h"
#include "support/test_game.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// Ends the test program, saying so, when it is still alive this long after being made.
class Watchdog {
 public:
  explicit Watchdog(const std::string& what) : thread_([this, what] {
      std::unique_lock<std::mutex> lock(m_);
      if (!done_.wait_for(lock, std::chrono::seconds(10), [this] { return over_; })) {
        std::fprintf(stderr, "%s hung\n", what.c_str());
        std::_Exit(1);
      }
    }) {}
  ~Watchdog() {
    {
      std::lock_guard<std::mutex> lock(m_);
      over_ = true;
    }
    done_.notify_all();
    thread_.join();
  }

 private:
  std::mutex m_;
  std::condition_variable done_;
  bool over_ = false;
  std::thread thread_;
};

// The largest single allocation SDL made since the count was last reset.
std::atomic<std::size_t> largest{0};
SDL_malloc_func realMalloc;
SDL_calloc_func realCalloc;
SDL_realloc_func realRealloc;
SDL_free_func realFree;

void countAllocations() {
  if (realMalloc) return;
  SDL_GetMemoryFunctions(&realMalloc, &realCalloc, &realRealloc, &realFree);
  SDL_SetMemoryFunctions(
      [](std::size_t n) {
        if (n > largest) largest = n;
        return realMalloc(n);
      },
      [](std::size_t k, std::size_t n) {
        if (k * n > largest) largest = k * n;
        return realCalloc(k, n);
      },
      [](void* p, std::size_t n) {
        if (n > largest) largest = n;
        return realRealloc(p, n);
      },
      [](void* p) { realFree(p); });
}

void putU32(std::string& bytes, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// One thing in place of a cache file, made from the good file's bytes at `path`.
struct InCache {
  std::string name;
  std::function<void(const std::string& path, const std::string& good)> make;
};

void PrintTo(const InCache& c, std::ostream* os) { *os << c.name; }

class PictureCacheFileTest : public ::testing::TestWithParam<InCache> {
 protected:
  void SetUp() override {
    testing::TestGame warm;  // starts SDL's video and fonts the way the game does
    countAllocations();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    std::string file = dir_.path() + "/sprA.svg";
    std::ofstream(file) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" height=\"80\">"
                           "<rect x=\"2\" y=\"2\" width=\"116\" height=\"76\" rx=\"6\" fill=\"#2A9D8F\"/></svg>";
    picture_ = PictureInfo{"sprA", file, 120, 80, 0, 0};
  }
  void TearDown() override {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  // Paints the picture once with a fresh painter on the cache; gives the pixels and the counts.
  std::vector<std::uint8_t> paint(SdlPainter::Counts& counts) {
    SdlPainter p(renderer_, std::string(KORVANE_CONTENT_DIR) + "/fonts", 1.5);
    p.setDiskCache(cache_.path());
    DisplayList list;
    list.reset(200, 100);
    list.commands.emplace_back().picture = &picture_;
    p.paint(list);
    SDL_RenderPresent(renderer_);
    counts = p.counts();
    auto* px = static_cast<std::uint8_t*>(surface_->pixels);
    return {px, px + surface_->pitch * surface_->h};
  }

  TempDir dir_, cache_, room_;
  PictureInfo picture_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

TEST_P(PictureCacheFileTest, IsRemovedAndMadeAnewWithoutHangingOrAllocatingMore) {
  SdlPainter::Counts counts;
  const std::vector<std::uint8_t> cold = paint(counts);
  ASSERT_EQ(counts.rasterised, 1);
  std::vector<fs::path> files;
  for (const auto& f : fs::directory_iterator(cache_.path())) files.push_back(f.path());
  ASSERT_EQ(files.size(), 1u);
  const std::string path = files[0].string(), good = testing::fileBytes(path);
  fs::remove(path);
  GetParam().make(path, good);

  largest = 0;
  {
    Watchdog dog("painting over " + GetParam().name);
    EXPECT_EQ(paint(counts), cold);
  }
  EXPECT_EQ(counts.rasterised, 1) << "the picture is made anew";
  EXPECT_LE(largest.load(), std::size_t{4} << 20) << "the picture itself needs 86,400 bytes";
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
  paint(counts);
  EXPECT_EQ(counts.fromDisk, 1) << "and kept again";
}

const InCache kInCache[] = {
    {"link_to_an_endless_device", [](const std::string& path, const std::string&) { fs::create_symlink("/dev/zero", path); }},
    {"pipe", [](const std::string& path, const std::string&) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }},
    {"header_claims_32768_by_32768",
     [](const std::string& path, const std::string& good) {
       std::string bytes = good;
       putU32(bytes, 12, 32768);
       putU32(bytes, 16, 32768);
       bytes.resize(226 * 1000, '\xC0');
       std::ofstream(path, std::ios::binary) << bytes;
     }},
    {"header_claims_another_size",
     [](const std::string& path, const std::string& good) {
       std::string bytes = good;
       putU32(bytes, 12, 90);
       std::ofstream(path, std::ios::binary) << bytes;
     }},
    {"huge_file", [](const std::string& path, const std::string& good) {
       std::ofstream(path, std::ios::binary) << good << std::string(std::size_t{8} << 20, '\xC0');
     }},
};

INSTANTIATE_TEST_SUITE_P(Files, PictureCacheFileTest, ::testing::ValuesIn(kInCache),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace korvane
