/*
 * Turns scene text into checked SceneDefs and keeps them by name. loadFolder and loadOne read a
 * file through readScene, which passes its text to parseScene; the finished scene then goes to
 * add. parseScene works line by line: it cuts the comment, splits the rest into words and lets the
 * first word choose between size, backdrop and an actor. Actor types and pictures are looked up
 * while parsing, so both must be filled before any scene is loaded. The first fault throws, so a
 * scene enters the book whole or not at all.
 */
#include "engine/scene_file.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/actor.h"
#include "engine/content_error.h"
#include "engine/picture.h"

namespace korvane {

namespace {

bool readNumber(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  // The whole word must be a finite number: "12a", "inf" and "nan" are refused, and as set-up
  // values they become texts instead.
  out = std::strtod(s.c_str(), &end);
  return end && *end == '\0' && std::isfinite(out);
}

// Splits a line into words; a double-quoted run (which may hold blanks) stays one word, quotes kept.
std::vector<std::string> words(const std::string& line, bool& unterminated) {
  std::vector<std::string> out;
  std::string cur;
  // A word has begun once any is true, so a run of blanks makes no empty words. The quotes are
  // kept because parseScene tells "5" in quotes, a text, from a bare 5, a number.
  bool inQuote = false, any = false;
  for (char c : line) {
    if (c == '"') {
      inQuote = !inQuote;
      cur += c;
      any = true;
    } else if (!inQuote && (c == ' ' || c == '\t')) {
      if (any) out.push_back(cur);
      cur.clear();
      any = false;
    } else {
      cur += c;
      any = true;
    }
  }
  if (any) out.push_back(cur);
  unterminated = inQuote;
  return out;
}

std::string shortNumber(double v) {
  char buf[32];
  // %g drops trailing zeros, so a limit of 5 reads "5" in a message, where std::to_string would
  // give "5.000000".
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

}  // namespace

SceneDef parseScene(const std::string& text, const std::string& name, const std::string& file,
                    const ActorTypes& types, const PictureBook& pictures) {
  SceneDef def;
  def.name = name;
  def.file = file;
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  bool sawSize = false;
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A '#' starts a comment only outside quotes, so text="#1" keeps its value. The cut comes
    // before the split into words, so a lone quote inside a comment does not count as an unclosed
    // text.
    std::size_t hash = std::string::npos;
    bool q = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] == '"') q = !q;
      if (line[i] == '#' && !q) {
        hash = i;
        break;
      }
    }
    if (hash != std::string::npos) line.resize(hash);
    bool unterminated = false;
    auto w = words(line, unterminated);
    auto fail = [&](const std::string& what) { return ContentError::at(file, lineNo, what); };
    if (unterminated) throw fail("a quoted text is not closed");
    if (w.empty()) continue;
    if (w[0] == "size") {
      double ww, hh;
      // The word count is tested first and each number is compared only after it was read, so ww
      // and hh are never used unset.
      if (w.size() != 3 || !readNumber(w[1], ww) || !readNumber(w[2], hh) || ww < 1 || hh < 1)
        throw fail("size takes a width and a height in pixels");
      if (ww > kMaxSceneSide || hh > kMaxSceneSide)
        throw fail("a scene is at most " + std::to_string(kMaxSceneSide) + " pixels a side");
      if (sawSize) throw fail("size is given twice");
      sawSize = true;
      // The limits above keep this conversion within int. A fraction is dropped, so 800.5 becomes
      // 800, and a side is never below 1.
      def.width = static_cast<int>(ww);
      def.height = static_cast<int>(hh);
    } else if (w[0] == "backdrop") {
      if (w.size() < 2 || w.size() > 4) throw fail("backdrop takes a picture name and optional x and y scale");
      if (!pictures.find(w[1])) throw fail("unknown picture '" + w[1] + "'");
      def.backdrop = w[1];
      if (w.size() >= 3 && !readNumber(w[2], def.backdropXScale)) throw fail("bad backdrop x scale '" + w[2] + "'");
      // The y scale follows x unless a fourth word overrides it: "2" alone gives 2 and 2, "2 1"
      // gives 2 and 1. It must therefore be set before that word is read.
      def.backdropYScale = def.backdropXScale;
      if (w.size() == 4 && !readNumber(w[3], def.backdropYScale)) throw fail("bad backdrop y scale '" + w[3] + "'");
    } else {
      Placement p;
      p.type = w[0];
      p.line = lineNo;
      const ActorTypeInfo* info = types.find(p.type);
      if (!info) throw fail("unknown actor type '" + p.type + "'");
      if (w.size() < 3 || !readNumber(w[1], p.x) || !readNumber(w[2], p.y))
        throw fail("an actor line is: TYPE X Y [name=value ...]");
      for (std::size_t i = 3; i < w.size(); ++i) {
        // The first '=' splits name from value, so later ones belong to the value: text=a=b sets
        // text to "a=b".
        std::size_t eq = w[i].find('=');
        if (eq == std::string::npos || eq == 0) throw fail("set-up value '" + w[i] + "' is not name=value");
        std::string key = w[i].substr(0, eq);
        std::string val = w[i].substr(eq + 1);
        if (p.setup.count(key)) throw fail("set-up value '" + key + "' is given twice");
        SetupValue v;
        if (val.size() >= 2 && val.front() == '"' && val.back() == '"') {
          v.text = val.substr(1, val.size() - 2);
          if (v.text.find('"') != std::string::npos) throw fail("a quoted text may not hold a quote");
        } else if (val.find('"') != std::string::npos) {
          throw fail("set-up value '" + key + "' has a stray quote");
        } else if (readNumber(val, v.number)) {
          // The text is kept beside the number, so a value such as 007 still has its written form.
          v.isNumber = true;
          v.text = val;
        } else {
          // An empty value, as in "text=", also ends here as an empty text, which a number kind
          // then refuses.
          v.text = val;
        }
        // Only the set-up values the actor type takes, each of its kind.
        const SetupDecl* decl = info->setup(key);
        if (!decl) throw fail(p.type + " has no set-up value '" + key + "'");
        if (decl->kind == SetupKind::Number && !v.isNumber)
          throw fail(p.type + " set-up value '" + key + "' must be a number, not '" + v.text + "'");
        // Both limits are themselves allowed.
        if (decl->kind == SetupKind::Number && (v.number < decl->lowest || v.number > decl->highest))
          throw fail(p.type + " set-up value '" + key + "' must be from " + shortNumber(decl->lowest) + " to " +
                     shortNumber(decl->highest) + ", not " + v.text);
        if (decl->kind == SetupKind::Picture && !pictures.find(v.text))
          throw fail("unknown picture '" + v.text + "'");
        p.setup[key] = v;
      }
      // Actors keep the order of their lines in the file.
      def.actors.push_back(std::move(p));
    }
  }
  return def;
}

namespace {

SceneDef readScene(const std::filesystem::path& file, const ActorTypes& types, const PictureBook& pictures) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return parseScene(ss.str(), file.stem().string(), file.string(), types, pictures);
}

}  // namespace

void SceneBook::loadFolder(const std::string& folder, const ActorTypes& types, const PictureBook& pictures) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) throw ContentError::at(folder, 0, "the scene folder is missing");
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (entry.path().extension() != ".scene") continue;
    if (!entry.is_regular_file(ec)) throw ContentError::at(entry.path().string(), 0, "not a scene file");
    // A scene loaded ahead stays as it is: the world may be playing it.
    if (find(entry.path().stem().string())) continue;
    // If a scene throws, those added before it stay, and a second call passes over them.
    add(readScene(entry.path(), types, pictures));
  }
}

void SceneBook::loadOne(const std::string& folder, const std::string& name, const ActorTypes& types,
                        const PictureBook& pictures) {
  namespace fs = std::filesystem;
  const fs::path file = fs::path(folder) / (name + ".scene");
  std::error_code ec;
  if (!fs::exists(file, ec)) throw ContentError::at(file.string(), 0, "the scene is missing");
  if (!fs::is_regular_file(file, ec)) throw ContentError::at(file.string(), 0, "not a scene file");
  // Unlike loadFolder, this reads the file even when the scene is already in the book and replaces
  // it, so it belongs before loadFolder.
  add(readScene(file, types, pictures));
}

void SceneBook::add(SceneDef def) {
  std::string key = def.name;
  // Replacing assigns into the existing entry, so pointers from find stay valid but see the new
  // scene.
  scenes_[key] = std::move(def);
}

const SceneDef* SceneBook::find(const std::string& name) const {
  auto it = scenes_.find(name);
  return it == scenes_.end() ? nullptr : &it->second;
}

}  // namespace korvane
