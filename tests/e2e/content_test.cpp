// All content loads, and every scene starts and draws with nothing missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

#include "core/save_keys.h"
#include "engine/content_error.h"
#include "engine/picture.h"
#include "flow/answer_rules.h"
#include "flow/hints_page.h"
#include "platform/sdl_backend.h"
#include "support/test_game.h"

namespace korvane {
namespace {

TEST(Content, EverySceneStartsAndDrawsWithNothingMissing) {
  testing::TestGame g;
  const auto& scenes = g.app().scenes().all();
  for (int level = 1; level <= kLastLevel; ++level)
    EXPECT_TRUE(scenes.count(levelSceneName(level))) << levelSceneName(level);
  for (const char* flow : {"rm000_Start_Screen", "rmKeyPad", "rmInterLevel", "rmLevelSelect", "rmEnding"})
    EXPECT_TRUE(scenes.count(flow)) << flow;
  for (const auto& [name, def] : scenes) {
    g.world().start(name);
    g.world().frame();
    g.world().frame();
    EXPECT_EQ(g.world().sceneName(), name);
    if (name.size() == 4 && name.rfind("rm", 0) == 0) {
      EXPECT_EQ(g.world().count("objLevelDirector"), 1) << name;
      EXPECT_EQ(g.world().count("objSafe"), 1) << name;
    }
  }
  EXPECT_TRUE(g.world().warnings().empty()) << g.world().warnings().front();
}

std::string answersFile() { return std::string(KORVANE_CONTENT_DIR) + "/answers.txt"; }

std::string where(const AnswerTable& table, int level) {
  const AnswerEntry* e = table.find(level);
  return e ? answersFile() + ":" + std::to_string(e->line) : answersFile() + ": no entry for level " + std::to_string(level);
}

// Every level has its walkthrough, and its entry its two hints and the way (the loader already
// refuses a way without two hints before it). A missing one fails, naming the level.
TEST(Content, EveryLevelHasItsHintsItsWayAndItsWalkthrough) {
  AnswerTable table = loadAnswerTable(answersFile());
  for (int n = 1; n <= kLastLevel; ++n) {
    const std::string walkthrough = std::string(KORVANE_TESTS_DIR) + "/e2e/levels/" + levelSceneName(n) + ".txt";
    EXPECT_TRUE(std::filesystem::exists(walkthrough)) << "level " << n << " has no walkthrough " << walkthrough;
    const AnswerEntry* e = table.find(n);
    EXPECT_TRUE(e && e->finished()) << where(table, n) << ": level " << n
                                    << " has no hints and way (two hint: lines and a way: line)";
  }
}

// The shipped hints page is the one the level entries make; the first line that differs is
// named with the level entry it belongs to.
TEST(Content, HintsPageIsInStepWithTheLevelEntries) {
  AnswerTable table = loadAnswerTable(answersFile());
  const std::string page = std::string(KORVANE_CONTENT_DIR) + "/hints.html";
  std::ifstream in(page, std::ios::binary);
  std::stringstream shipped;
  shipped << in.rdbuf();
  const std::string made = hintsPage(table);
  if (shipped.str() == made) return;
  std::istringstream a(shipped.str()), b(made);
  std::string la, lb;
  int line = 0, level = 0;
  while (true) {
    ++line;
    bool moreA = static_cast<bool>(std::getline(a, la)), moreB = static_cast<bool>(std::getline(b, lb));
    if (auto id = lb.find("id=\"level"); id != std::string::npos) level = std::atoi(lb.c_str() + id + 9);
    if (!moreA || !moreB || la != lb) break;
  }
  ADD_FAILURE() << page << ":" << line << ": out of step with the level entries"
                << (level ? " (near " + where(table, level) + ")" : std::string()) << "; run `make hints`\n  shipped: "
                << la << "\n  made:    " << lb;
}

// A content folder like the game's, every file a link to the real one, but for what a case changes.
class ContentCopy {
 public:
  ContentCopy() {
    namespace fs = std::filesystem;
    const fs::path real(KORVANE_CONTENT_DIR);
    for (const auto& top : fs::directory_iterator(real)) {
      if (top.is_directory()) {
        fs::create_directory(root() / top.path().filename());
        for (const auto& f : fs::directory_iterator(top.path()))
          fs::create_symlink(f.path(), root() / top.path().filename() / f.path().filename());
      } else {
        fs::create_symlink(top.path(), root() / top.path().filename());
      }
    }
  }
  std::filesystem::path root() const { return std::filesystem::path(dir_.path()); }
  // Replaces one file (a path inside the folder) with this text; "" with no text removes it.
  void put(const std::string& file, const std::string& text) {
    std::filesystem::remove(root() / file);
    std::ofstream(root() / file, std::ios::binary) << text;
  }
  void remove(const std::string& file) { std::filesystem::remove(root() / file); }
  void folderInPlaceOf(const std::string& file) {
    remove(file);
    std::filesystem::create_directories(root() / file / "inside");
  }

 private:
  testing::TempDir dir_;
};

// Content that is broken, or legal but unreasonable, stops loading with the file (and line)
// to blame; nothing is found only later at run time.
TEST(Content, BrokenContentStopsTheGameAtLoadNamingTheFile) {
  struct Case {
    const char* what;
    std::function<void(ContentCopy&)> damage;
    const char* where;  // the end of the path and the line in the message
    const char* message;
  };
  const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" ";
  auto body = [](const std::string& inside) { return "width=\"10\" height=\"10\">\n" + inside + "\n</svg>\n"; };
  const Case cases[] = {
      {"a level scene missing", [](ContentCopy& c) { c.remove("scenes/rm37.scene"); }, "rm37.scene:0:", "missing"},
      {"the keypad missing", [](ContentCopy& c) { c.remove("scenes/rmKeyPad.scene"); }, "rmKeyPad.scene:0:", "missing"},
      {"an empty answer table", [](ContentCopy& c) { c.put("answers.txt", "# nothing yet\n"); }, "answers.txt:",
       "no entries"},
      {"a folder for the answer table", [](ContentCopy& c) { c.folderInPlaceOf("answers.txt"); }, "answers.txt:0:",
       "not a file"},
      {"a folder for the praise list", [](ContentCopy& c) { c.folderInPlaceOf("praise.txt"); }, "praise.txt:0:",
       "not a file"},
      {"a folder for a scene", [](ContentCopy& c) { c.folderInPlaceOf("scenes/rm40.scene"); }, "rm40.scene:0:",
       "not a scene file"},
      {"an endless picture",
       [&](ContentCopy& c) { c.put("pictures/sprBad.svg", svg + "width=\"inf\" height=\"10\"></svg>"); },
       "sprBad.svg:1:", "positive width and height"},
      {"a picture without a size",
       [&](ContentCopy& c) { c.put("pictures/sprBad.svg", svg + "width=\"nan\" height=\"nan\"></svg>"); },
       "sprBad.svg:1:", "positive width and height"},
      {"a huge picture",
       [&](ContentCopy& c) { c.put("pictures/sprBad.svg", svg + "width=\"9000\" height=\"10\"></svg>"); },
       "sprBad.svg:1:", "at most 8192"},
      {"a level button beyond any level",
       [](ContentCopy& c) {
         c.put("scenes/rmLevelSelect.scene", "size 800 600\nobjLevelButton 10 10 lev=1e308\n");
       },
       "rmLevelSelect.scene:2:", "'lev' must be from 1 to 100, not 1e308"},
      {"a huge scene", [](ContentCopy& c) { c.put("scenes/rm41.scene", "size 5000 5000\nobjLevelDirector 0 0\n"); },
       "rm41.scene:1:", "at most 4096"},
      {"an empty level scene", [](ContentCopy& c) { c.put("scenes/rm05.scene", ""); }, "rm05.scene:1:",
       "places the level frame"},
      {"a picture only the code names", [](ContentCopy& c) { c.remove("pictures/sprSafeDoorOpen.svg"); }, ".cpp:",
       "the code names the picture 'sprSafeDoorOpen', but"},
      {"a broken font", [](ContentCopy& c) { c.put("fonts/DejaVuSans.ttf", "not a font at all"); }, "fonts.txt:2:",
       "'DejaVuSans.ttf' is not a font that can be read"},
      {"text in a picture", [&](ContentCopy& c) { c.put("pictures/sprBad.svg", svg + body("<text>25</text>")); },
       "sprBad.svg:2:", "<text> is not drawn"},
      {"a reused shape", [&](ContentCopy& c) { c.put("pictures/sprBad.svg", svg + body("<use href=\"#a\"/>")); },
       "sprBad.svg:2:", "<use> is not drawn"},
      {"a clip path",
       [&](ContentCopy& c) { c.put("pictures/sprBad.svg", svg + body("<rect width=\"4\" height=\"4\" clip-path=\"url(#c)\"/>")); },
       "sprBad.svg:2:", "clip-path is not drawn"},
      {"a filter", [&](ContentCopy& c) { c.put("pictures/sprBad.svg", svg + body("<filter id=\"f\"></filter>")); },
       "sprBad.svg:2:", "filters are not drawn"},
      {"an rgba colour",
       [&](ContentCopy& c) { c.put("pictures/sprBad.svg", svg + body("<rect fill=\"rgba(0,0,0,0.5)\"/>")); },
       "sprBad.svg:2:", "rgba() is not drawn"},
      {"a colour name", [&](ContentCopy& c) { c.put("pictures/sprBad.svg", svg + body("<rect stroke=\"red\"/>")); },
       "sprBad.svg:2:", "stroke 'red' is not drawn"},
      {"a colour name in a style",
       [&](ContentCopy& c) { c.put("pictures/sprBad.svg", svg + body("<rect style=\"opacity:1; fill: teal\"/>")); },
       "sprBad.svg:2:", "fill 'teal' is not drawn"},
      {"an element not closed", [&](ContentCopy& c) { c.put("pictures/sprBad.svg", svg + body("<g>\n<rect/>")); },
       "sprBad.svg:2:", "the <g> element is not closed"},
      {"elements closed out of order", [&](ContentCopy& c) { c.put("pictures/sprBad.svg", svg + body("<g><defs></g>")); },
       "sprBad.svg:2:", "the <defs> element is not closed before </g>"},
      {"an attribute not quoted", [&](ContentCopy& c) { c.put("pictures/sprBad.svg", svg + body("<rect x=4/>")); },
       "sprBad.svg:2:", "attribute x is not quoted"},
      {"a cut-off picture", [&](ContentCopy& c) { c.put("pictures/sprBad.svg", svg + "width=\"10\" height=\"10\">\n<rect x=\"1"); },
       "sprBad.svg:2:", "attribute x is not closed"},
  };
  for (const Case& c : cases) {
    ContentCopy content;
    c.damage(content);
    AppOptions o;
    o.contentDir = content.root().string();
    testing::TempDir save;
    o.saveDir = save.path();
    o.headless = true;
    try {
      GameApp app(o);
      Screenshooter painter(app.contentDir() + "/fonts", 80, 60);  // the fonts load with the first painter
      ADD_FAILURE() << c.what << ": the game loaded";
    } catch (const ContentError& e) {
      std::string m = e.what();
      EXPECT_NE(m.find(c.where), std::string::npos) << c.what << ": " << m;
      EXPECT_NE(m.find(c.message), std::string::npos) << c.what << ": " << m;
    }
  }
}

// A picture's root element is found after any prologue, however long its comments.
TEST(Content, APictureAfterALongPrologueLoads) {
  const std::string svg = "<?xml version=\"1.0\"?>\n<!-- " + std::string(20000, '-').replace(0, 1, "x") +
                          " <svg width=\"1\" height=\"1\"> -->\n<!DOCTYPE svg>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"30\" "
                          "data-origin=\"20 15\"></svg>\n";
  PictureInfo p = parsePictureHeader(svg, "sprLong", "sprLong.svg");
  EXPECT_EQ(p.width, 40);
  EXPECT_EQ(p.height, 30);
  EXPECT_EQ(p.originX, 20);
}

}  // namespace
}  // namespace korvane
