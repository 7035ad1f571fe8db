#include "app/script.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "app/ahead.h"
#include "app/game_app.h"
#include "core/game_values.h"
#include "core/level_frame.h"
#include "flow/keypad.h"
#include "platform/sdl_backend.h"
#include "platform/sdl_painter.h"

namespace korvane {

namespace {

struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// An `expect` line that does not hold: the run stops with exit code 1.
struct ExpectFailed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Words split at blanks; a double-quoted run stays one word without its quotes, so that
// `expect text "Move:  - "` and `save CurrentCode="  "` keep their blanks. A '#' outside quotes
// starts a comment.
std::vector<std::string> split(const std::string& line) {
  std::vector<std::string> out;
  std::string cur;
  bool inQuote = false, any = false;
  for (char c : line) {
    if (c == '"') {
      inQuote = !inQuote;
      any = true;
    } else if (!inQuote && c == '#') {
      break;
    } else if (!inQuote && (c == ' ' || c == '\t')) {
      if (any) out.push_back(cur);
      cur.clear();
      any = false;
    } else {
      cur += c;
      any = true;
    }
  }
  if (inQuote) throw ScriptError("a quoted text is not closed");
  if (any) out.push_back(cur);
  return out;
}

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

double number(const std::string& s, const char* what) {
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  if (s.empty() || *end != '\0') throw ScriptError(std::string(what) + " must be a number, not '" + s + "'");
  return v;
}

int wholeNumber(const std::string& s, const char* what) {
  double v = number(s, what);
  if (!(v >= 0 && v <= 1e7) || v != static_cast<double>(static_cast<long>(v)))
    throw ScriptError(std::string(what) + " must be a whole number, not '" + s + "'");
  return static_cast<int>(v);
}

class Runner {
 public:
  // `frame` runs one frame of the world (by default the world's own frame, without a window).
  Runner(GameApp& app, std::ostream& out, std::function<void()> frame = {})
      : app_(app), w_(app.world()), out_(out), frame_(std::move(frame)) {
    if (!frame_) frame_ = [this] { w_.frame(); };
  }

  void run(const std::vector<std::string>& a) {
    const std::string& c = a[0];
    if (c == "frames") {
      need(a, 2, "frames N");
      frames(wholeNumber(a[1], "N"));
    } else if (c == "press" || c == "release" || c == "move") {
      need(a, 3, c + " X Y");
      double x = number(a[1], "X"), y = number(a[2], "Y");
      if (c == "press") w_.pressAt(x, y);
      if (c == "release") w_.releaseAt(x, y);
      if (c == "move") w_.moveTo(x, y);
    } else if (c == "tap") {
      if (a.size() == 3 && isNumber(a[1]) && isNumber(a[2])) {
        tapAt(number(a[1], "X"), number(a[2], "Y"));
      } else {
        if (a.size() < 2 || a.size() > 3) throw ScriptError("tap takes X Y, or TYPE [K or NAME=VALUE]");
        double x, y;
        centreOf(a, 1, a.size(), x, y);
        tapAt(x, y);
      }
    } else if (c == "hold") {
      if (a.size() < 3 || a.size() > 4) throw ScriptError("hold takes TYPE [K or NAME=VALUE] N");
      int n = wholeNumber(a.back(), "N");
      double x, y;
      centreOf(a, 1, a.size() - 1, x, y);
      w_.pressAt(x, y);
      frames(n);
      w_.releaseAt(x, y);
      frames(1);
    } else if (c == "key") {
      need(a, 2, "key K");
      w_.keyPress(key(a[1]));
      frames(1);
    } else if (c == "clock") {
      need(a, 2, "clock HH:MM");
      int h = -1, m = -1;
      char colon = 0;
      std::istringstream in(a[1]);
      if (!(in >> h >> colon >> m) || colon != ':' || h < 0 || h > 23 || m < 0 || m > 59 || in.peek() != EOF)
        throw ScriptError("clock takes HH:MM, not '" + a[1] + "'");
      w_.setWallClock(h, m);
    } else if (c == "seed") {
      need(a, 2, "seed N");
      w_.fixSeed(static_cast<std::uint64_t>(wholeNumber(a[1], "N")));
    } else if (c == "goto") {
      need(a, 2, "goto SCENE");
      if (!w_.hasScene(a[1])) throw ScriptError("unknown scene '" + a[1] + "'");
      w_.start(a[1]);
    } else if (c == "state") {
      need(a, 1, "state");
      // Texts from a hand-edited record may not be UTF-8: such bytes are replaced, never fatal.
      out_ << state().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
      out_.flush();
    } else if (c == "shot") {
      need(a, 2, "shot FILE");
      shot(a[1]);
    } else if (c == "save") {
      need(a, 2, "save KEY=VALUE");
      auto [key, value] = keyValue(a[1], "save KEY=VALUE");
      StoreGroup s(w_.store());
      if (isNumber(value))
        s->writeNumber(key, number(value, "VALUE"));
      else
        s->writeText(key, value);
    } else if (c == "expect") {
      expect(a);
    } else {
      throw ScriptError("unknown command '" + c + "'");
    }
  }

  // expect scene NAME | door open|closed | save KEY=VALUE | text "T" | star red|yellow|green |
  //        picture TYPE [K|NAME=VALUE] PICTURE | visible TYPE [K|NAME=VALUE] yes|no | count TYPE N
  void expect(const std::vector<std::string>& a) {
    if (a.size() < 2) throw ScriptError("expect takes what to check: scene, door, save, text, star, picture, visible or count");
    const std::string& what = a[1];
    auto check = [](const std::string& wanted, const std::string& got) {
      if (wanted != got) throw ExpectFailed("expected " + wanted + ", got " + got);
    };
    if (what == "scene") {
      need(a, 3, "expect scene NAME");
      check("scene " + a[2], "scene " + w_.sceneName());
    } else if (what == "door") {
      need(a, 3, "expect door open|closed");
      if (a[2] != "open" && a[2] != "closed") throw ScriptError("expect door takes open or closed");
      check("door " + a[2], !hasDoor(w_) ? "no door" : doorOpen(w_) ? "door open" : "door closed");
    } else if (what == "save") {
      need(a, 3, "expect save KEY=VALUE");
      auto [key, value] = keyValue(a[2], "expect save KEY=VALUE");
      std::string got;
      {
        StoreGroup s(w_.store());
        const std::string missing = "\x01";
        got = s->readText(key, missing);
        if (got == missing) got = "nothing";
      }
      // Numbers compare as numbers (1 and 1.0 are one value); texts exactly.
      bool same = isNumber(value) && isNumber(got) ? number(value, "VALUE") == number(got, "VALUE") : value == got;
      if (!same) throw ExpectFailed("expected save " + key + "=" + (isNumber(value) ? value : inQuotes(value)) + ", got " +
                                    (got == "nothing" || isNumber(got) ? got : inQuotes(got)));
    } else if (what == "text") {
      need(a, 3, "expect text \"TEXT\"");
      std::vector<std::string> drawn;
      for (const DrawCommand& c : w_.lastFrame().commands)
        if (c.kind == DrawCommand::Kind::Text) {
          if (c.text == a[2]) return;
          drawn.push_back(inQuotes(c.text));
        }
      std::string got = drawn.empty() ? "no text" : "only";
      for (std::size_t i = 0; i < drawn.size() && i < 12; ++i) got += (i ? ", " : " ") + drawn[i];
      if (drawn.size() > 12) got += ", ...";
      throw ExpectFailed("expected text " + inQuotes(a[2]) + ", got " + got);
    } else if (what == "star") {
      need(a, 3, "expect star red|yellow|green");
      if (a[2] != "red" && a[2] != "yellow" && a[2] != "green") throw ScriptError("expect star takes red, yellow or green");
      std::string shown = starShown(w_);
      check("star " + a[2], shown.empty() ? "no star" : "star " + shown);
    } else if (what == "picture" || what == "visible") {
      if (a.size() < 4 || a.size() > 5) throw ScriptError("expected: expect " + what + " TYPE [K|NAME=VALUE] " +
                                                          (what == "picture" ? "PICTURE" : "yes|no"));
      Actor* actor = actorOf(a, 2, a.size() - 1);
      std::string name = a[2] + (a.size() == 5 ? " " + a[3] : std::string());
      if (what == "picture") {
        check(name + " showing " + a.back(), name + " showing " + (actor->pictureName().empty() ? "nothing" : actor->pictureName()));
      } else {
        if (a.back() != "yes" && a.back() != "no") throw ScriptError("expect visible ends with yes or no");
        check(name + (a.back() == "yes" ? " visible" : " hidden"), name + (actor->visible ? " visible" : " hidden"));
      }
    } else if (what == "count") {
      need(a, 4, "expect count TYPE N");
      if (!knownType(a[2])) throw ScriptError("unknown actor type '" + a[2] + "'");
      int wanted = wholeNumber(a[3], "N");  // a bad number is a bad line, before anything is compared
      check(std::to_string(wanted) + " of " + a[2], std::to_string(w_.count(a[2])) + " of " + a[2]);
    } else {
      throw ScriptError("expect takes scene, door, save, text, star, picture, visible or count, not '" + what + "'");
    }
  }

  static std::pair<std::string, std::string> keyValue(const std::string& s, const char* form) {
    std::size_t eq = s.find('=');
    if (eq == std::string::npos || eq == 0) throw ScriptError(std::string("expected: ") + form);
    return {s.substr(0, eq), s.substr(eq + 1)};
  }

  void shot(const std::string& file) {
    if (w_.frameNumber() == 0) frames(1);
    if (!shooter_) shooter_ = std::make_unique<Screenshooter>(app_.contentDir() + "/fonts", 800, 600);
    std::string error;
    if (!shooter_->save(w_.lastFrame(), file, error)) throw ScriptError("cannot write '" + file + "': " + error);
  }

 private:
  static void need(const std::vector<std::string>& a, std::size_t n, const std::string& form) {
    if (a.size() != n) throw ScriptError("expected: " + form);
  }
  static bool isNumber(const std::string& s) {
    char* end = nullptr;
    std::strtod(s.c_str(), &end);
    return !s.empty() && *end == '\0';
  }
  void frames(int n) {
    for (int i = 0; i < n && !w_.ended(); ++i) frame_();
  }
  // A finger only reaches the scene: a tap on a point outside it (an actor moved off the scene,
  // such as a level button of another page) touches nothing, though the frames still pass.
  void tapAt(double x, double y) {
    bool reached = onScene(x, y);
    if (reached) w_.pressAt(x, y);
    frames(1);
    if (reached) w_.releaseAt(x, y);
    frames(1);
  }
  bool onScene(double x, double y) const {
    return x >= 0 && y >= 0 && x < w_.sceneWidth() && y < w_.sceneHeight();
  }
  // The centre of the actor named by a[first..last): TYPE, TYPE K or TYPE NAME=VALUE.
  void centreOf(const std::vector<std::string>& a, std::size_t first, std::size_t last, double& x, double& y) {
    actorOf(a, first, last)->pictureCentre(x, y);
  }
  // The live actor named by a[first..last); a script error when there is none.
  Actor* actorOf(const std::vector<std::string>& a, std::size_t first, std::size_t last) {
    const std::string& type = a[first];
    Actor* actor = nullptr;
    if (last - first == 1) {
      actor = w_.find(type, 0);
    } else {
      const std::string& sel = a[first + 1];
      std::size_t eq = sel.find('=');
      if (eq == std::string::npos) {
        actor = w_.find(type, wholeNumber(sel, "K"));
      } else {
        std::string name = sel.substr(0, eq), value = sel.substr(eq + 1);
        for (Actor* cand : w_.actors())
          if (cand->type() == type && cand->hasSetup(name) && cand->setupText(name) == value) {
            actor = cand;
            break;
          }
      }
    }
    if (!actor) {
      if (!knownType(type)) throw ScriptError("unknown actor type '" + type + "'");
      throw ScriptError("no live actor " + type + (last - first > 1 ? " " + a[first + 1] : std::string()) +
                        " in scene " + w_.sceneName());
    }
    return actor;
  }
  bool knownType(const std::string& type) const { return app_.typeRegistered(type); }

  static KeyEvent key(const std::string& k) {
    KeyEvent e;
    if (k == "Enter") e.code = key::kEnter;
    else if (k == "Escape") e.code = key::kEscape;
    else if (k == "Backspace") e.code = key::kBackspace;
    else if (k == "Delete") e.code = key::kDelete;
    else if (k.size() == 1) {
      e.typed = k;
      char ch = k[0];
      e.code = (ch >= 'a' && ch <= 'z') ? ch - 'a' + 'A' : static_cast<unsigned char>(ch);
    } else {
      throw ScriptError("key takes one character, or Enter, Escape, Backspace, Delete; not '" + k + "'");
    }
    return e;
  }

  nlohmann::json state() {
    using nlohmann::json;
    GameValues& g = w_.values<GameValues>();
    json j;
    j["scene"] = w_.sceneName();
    // The scene waiting under a visit (the level under its keypad), when there is one.
    if (!w_.keptSceneName().empty()) j["kept"] = w_.keptSceneName();
    j["frame"] = w_.frameNumber();
    j["level"] = g.level;
    j["display"] = g.display;
    j["actors"] = json::array();
    for (Actor* a : w_.actors()) {
      json s = json::object();
      for (const auto& [name, v] : a->setup()) {
        if (v.isNumber)
          s[name] = v.number;
        else
          s[name] = v.text;
      }
      j["actors"].push_back({{"type", a->type()},
                             {"x", a->x},
                             {"y", a->y},
                             {"picture", a->pictureName()},
                             {"angle", a->angle},
                             {"visible", a->visible},
                             {"depth", a->depth},
                             {"setup", s}});
    }
    j["texts"] = json::array();
    for (const DrawCommand& c : w_.lastFrame().commands)
      if (c.kind == DrawCommand::Kind::Text)
        j["texts"].push_back(
            {{"text", c.text}, {"x", c.x}, {"y", c.y}, {"font", c.style.font}, {"colour", c.colour.hex()}});
    j["backdrop"] = w_.backdrop();
    // What a headless run asked of the machine: the sounds played and the pages opened, in order.
    j["sounds"] = json::array();
    if (RecordingSound* r = app_.recordingSound())
      for (const std::string& name : r->played) j["sounds"].push_back(name);
    j["pages"] = json::array();
    if (RecordingBrowser* b = app_.recordingBrowser())
      for (const std::string& url : b->opened) j["pages"].push_back(url);
    return j;
  }

  GameApp& app_;
  World& w_;
  std::ostream& out_;
  std::unique_ptr<Screenshooter> shooter_;
  std::function<void()> frame_;
};

// The script and the window take turns: the script runs until it needs a frame, then waits while
// the window runs that frame; so only one of them touches the world at any time.
class Turns {
 public:
  // The script's side: one frame in the window; false once the window's loop has ended.
  bool frame() {
    std::unique_lock<std::mutex> lock(m_);
    if (!closed_) {
      scriptsTurn_ = false;
      cv_.notify_all();
      cv_.wait(lock, [this] { return scriptsTurn_; });
    }
    return !closed_;
  }
  void waitForTurn() {
    std::unique_lock<std::mutex> lock(m_);
    cv_.wait(lock, [this] { return scriptsTurn_; });
  }
  void finish() {
    std::lock_guard<std::mutex> lock(m_);
    finished_ = true;
    scriptsTurn_ = false;
    cv_.notify_all();
  }
  // The window's side, before each frame: the script runs until it asks for the frame (true) or
  // ends (false).
  bool beforeFrame() {
    std::unique_lock<std::mutex> lock(m_);
    scriptsTurn_ = true;
    cv_.notify_all();
    cv_.wait(lock, [this] { return !scriptsTurn_; });
    return !finished_;
  }
  // The window's loop has ended: the script, should it still be waiting, stops.
  void close() {
    std::lock_guard<std::mutex> lock(m_);
    closed_ = true;
    scriptsTurn_ = true;
    cv_.notify_all();
  }

 private:
  std::mutex m_;
  std::condition_variable cv_;
  bool scriptsTurn_ = false, finished_ = false, closed_ = false;
};

int playLines(GameApp& app, Runner& runner, std::istream& script, std::ostream& err);

}  // namespace

int runScript(GameApp& app, std::istream& script, std::ostream& out, std::ostream& err) {
  Runner runner(app, out);
  return playLines(app, runner, script, err);
}

int runScriptInWindow(GameApp& app, std::istream& script, std::ostream& out, std::ostream& err,
                      const std::string& fontDir) {
  Turns turns;
  int code = 0;
  std::thread player([&] {
    turns.waitForTurn();
    // The game ending ends the window's loop too; only a window closed otherwise stops the script.
    Runner runner(app, out, [&] {
      if (!turns.frame() && !app.world().ended()) throw ScriptError("the window closed");
    });
    code = playLines(app, runner, script, err);
    turns.finish();
  });
  PicturesAhead ahead;  // as in play, so the script sees what a player sees
  int window = runWindow(app.world(), fontDir, [&](SdlPainter& painter) {
    ahead.step(app, painter);
    return turns.beforeFrame();
  });
  turns.close();
  player.join();
  return window != 0 ? window : code;
}

namespace {

int playLines(GameApp& app, Runner& runner, std::istream& script, std::ostream& err) {
  std::string line;
  int lineNo = 0;
  while (std::getline(script, line)) {
    ++lineNo;
    try {
      auto words = split(line);
      if (words.empty()) continue;
      runner.run(words);
    } catch (const ExpectFailed& e) {
      err << "script:" << lineNo << ": " << e.what() << "\n";
      return 1;
    } catch (const std::exception& e) {
      err << "script:" << lineNo << ": " << e.what() << "\n";
      return 2;
    }
    if (app.world().ended()) break;
  }
  return 0;
}

}  // namespace

int writeAllShots(GameApp& app, const std::string& folder, std::ostream& err) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  Screenshooter shooter(app.contentDir() + "/fonts", 800, 600);
  World& w = app.world();
  w.fixSeed(1);
  w.setWallClock(10, 10);
  // Every scene is played first and its frame kept; then, a batch of scenes at a time (as many
  // as their pictures fit in the painter's budget), their pictures are turned into pixels on a
  // few threads, and the batch is painted and written.
  struct Shot {
    std::string name;
    DisplayList frame;
  };
  std::vector<Shot> shots;
  for (const auto& [name, def] : app.scenes().all()) {
    w.start(name);
    for (int i = 0; i < 3; ++i) w.frame();
    shots.push_back({name, w.lastFrame()});
  }
  const int threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
  std::size_t at = 0;
  while (at < shots.size()) {
    std::vector<const PictureInfo*> batch;
    std::set<const PictureInfo*> seen;
    double bytes = 0;
    std::size_t end = at;
    for (; end < shots.size(); ++end) {
      std::vector<const PictureInfo*> more;
      double moreBytes = 0;
      auto take = [&](const PictureInfo* p) {
        if (p && seen.insert(p).second) {
          more.push_back(p);
          moreBytes += std::ceil(p->width) * std::ceil(p->height) * 4;
        }
      };
      take(shots[end].frame.backdrop);
      for (const DrawCommand& c : shots[end].frame.commands)
        if (c.kind == DrawCommand::Kind::Picture) take(c.picture);
      if (end > at && bytes + moreBytes > static_cast<double>(kDefaultPictureBudget)) break;
      batch.insert(batch.end(), more.begin(), more.end());
      bytes += moreBytes;
    }
    shooter.prepare(batch, threads);
    for (; at < end; ++at) {
      std::string error;
      if (!shooter.save(shots[at].frame, folder + "/" + shots[at].name + ".png", error)) {
        err << "korvane: cannot write a shot of " << shots[at].name << ": " << error << "\n";
        return 1;
      }
    }
  }
  return 0;
}

}  // namespace korvane
