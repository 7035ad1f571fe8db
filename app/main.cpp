// Korvane: command line, settings, and the choice between the window and headless play.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "app/ahead.h"
#include "app/game_app.h"
#include "app/script.h"
#include "engine/content_error.h"
#include "flow/answer_rules.h"
#include "flow/hints_page.h"
#include "platform/sdl_backend.h"
#include "settings.h"

#ifdef __EMSCRIPTEN__
// The browser build: the content is preloaded at /content, the save folder lives in the browser's
// lasting storage, and the page runs the frame loop once the saved game has been read back.
#include <memory>

#include "platform/web_loop.h"
#include "platform/web_storage.h"

int main() {
  using namespace korvane;
  // The save folder, which the page's script has begun reading back already (web/korvane_pre.js
  // names the same folder).
  static constexpr const char* kWebSaveDir = "/save";
  web::mountSaveFolder(kWebSaveDir);
  if (!initSdl(false)) return 1;
  AppOptions options;
  options.saveDir = kWebSaveDir;
  const std::string contentDir = resolveContentDir(options.contentDir);
  // The content is read while the saved game is still on its way back from storage; the save
  // folder is opened once it is there.
  static std::unique_ptr<GameApp> app;
  try {
    app = std::make_unique<GameApp>(options, GameApp::ContentOnly{});
  } catch (const ContentError& e) {
    std::cerr << "korvane: " << e.what() << "\n";
  }
  runInBrowser(
      []() -> World* {
        if (!app) return nullptr;
        try {
          app->openSave(GameApp::AnswersLater{});
        } catch (const ContentError& e) {
          std::cerr << "korvane: " << e.what() << "\n";
          return nullptr;
        }
        app->world().start(kFirstScene);
        return &app->world();
      },
      // The other scenes and the answer table, checked when the page was built, are read once
      // the first frame is up.
      []() {
        try {
          app->readOtherScenes();
          app->readAnswers();
          return true;
        } catch (const ContentError& e) {
          std::cerr << "korvane: " << e.what() << "\n";
          return false;
        }
      },
      contentDir + "/fonts");
  return 0;
}
#else
namespace {

void usage(std::ostream& out) {
  out << "usage: korvane [OPTION]...\n"
         "Korvane, a puzzle game: find the code hidden in each scene and open the safe.\n"
         "\n"
         "  --save-dir DIR      keep the save file and settings in DIR (default: the usual per-user folder)\n"
         "  --content DIR       read the game's content from DIR (default: $KORVANE_CONTENT, else the installed content)\n"
         "  --headless          run without a window (for --script and --shots)\n"
         "  --script FILE       play the commands in FILE (\"-\" reads them from standard input), headless or in the window\n"
         "  --shots DIR         with --headless: write a PNG of every scene into DIR\n"
         "  --answers           print the answer table, one rule a line, and exit\n"
         "  --write-hints FILE  write the hints page, made from the level entries, to FILE and exit\n"
         "  --version           print the version and the build-time settings, and exit\n"
         "  --help, -h          print this help and exit\n"
         "\n"
         "In the window: F11 toggles fullscreen; the window's size and place are remembered.\n";
}

}  // namespace

int main(int argc, char** argv) {
  using namespace korvane;
  AppOptions options;
  std::string script, shots;
  bool version = false, answers = false;
  std::string hintsFile;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Every value names a file or a folder: an empty one is a mistake, never "the usual place".
    auto value = [&](const char* name) -> std::string {
      if (i + 1 >= argc || argv[i + 1][0] == '\0') {
        std::cerr << "korvane: " << name << " needs a value\n";
        usage(std::cerr);
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--headless") options.headless = true;
    else if (a == "--save-dir") options.saveDir = value("--save-dir");
    else if (a == "--content") options.contentDir = value("--content");
    else if (a == "--script") script = value("--script");
    else if (a == "--shots") shots = value("--shots");
    else if (a == "--version") version = true;
    else if (a == "--answers") answers = true;
    else if (a == "--write-hints") hintsFile = value("--write-hints");
    else if (a == "--help" || a == "-h") {
      usage(std::cout);
      return 0;
    } else {
      std::cerr << "korvane: unknown option '" << a << "'\n";
      usage(std::cerr);
      return 2;
    }
  }
  if (version) {
    std::cout << "Korvane " << settings::kVersion << "\n"
              << "ad-unit identifier: " << settings::kAdUnitId << "\n"
              << "hints page: " << hintsUrl(resolveContentDir(options.contentDir)) << "\n"
              << "content: " << resolveContentDir(options.contentDir) << "\n";
    return 0;
  }
  if (!hintsFile.empty()) {
    try {
      std::string page = hintsPage(loadAnswerTable(resolveContentDir(options.contentDir) + "/answers.txt"));
      std::ofstream out(hintsFile, std::ios::binary);
      out << page;
      out.close();
      if (!out) {
        std::cerr << "korvane: cannot write '" << hintsFile << "'\n";
        return 1;
      }
      return 0;
    } catch (const ContentError& e) {
      std::cerr << "korvane: " << e.what() << "\n";
      return 1;
    }
  }
  if (answers) {
    try {
      std::cout << formatAnswerTable(loadAnswerTable(resolveContentDir(options.contentDir) + "/answers.txt"));
      return 0;
    } catch (const ContentError& e) {
      std::cerr << "korvane: " << e.what() << "\n";
      return 1;
    }
  }
  if (!shots.empty() && !options.headless) {
    std::cerr << "korvane: --shots needs --headless\n";
    return 2;
  }
  // Screenshots start every scene, and starting a level writes the save record: unless a save
  // folder is given, they play in a throw-away one and never touch the player's progress.
  std::string throwAway;
  if (!shots.empty() && options.saveDir.empty()) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "korvane-shots-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) {
      std::cerr << "korvane: cannot make a folder for the screenshots' save record\n";
      return 1;
    }
    options.saveDir = throwAway = tmpl;
  }
  if (!initSdl(options.headless)) return 1;
  int code = 0;
  try {
    GameApp app(options);
    if (!shots.empty()) {
      code = writeAllShots(app, shots, std::cerr);
    } else {
      app.world().start(kFirstScene);
      if (!script.empty()) {
        // Scripted play keeps the frame clock in the window too, so a script runs the same.
        app.world().useFrameClock(true);
        const std::string fonts = app.contentDir() + "/fonts";
        auto play = [&](std::istream& in) {
          return options.headless ? runScript(app, in, std::cout, std::cerr)
                                  : runScriptInWindow(app, in, std::cout, std::cerr, fonts);
        };
        if (script == "-") {
          code = play(std::cin);
        } else {
          std::ifstream in(script);
          if (!in) {
            std::cerr << "korvane: cannot read script '" << script << "'\n";
            code = 2;
          } else {
            code = play(in);
          }
        }
      } else if (!options.headless) {
        PicturesAhead ahead;
        code = runWindow(app.world(), app.contentDir() + "/fonts", [&](SdlPainter& painter) {
          ahead.step(app, painter);
          return true;
        });
      }
    }
  } catch (const ContentError& e) {
    std::cerr << "korvane: " << e.what() << "\n";
    code = 1;
  }
  quitSdl();
  if (!throwAway.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(throwAway, ec);
  }
  return code;
}
#endif
