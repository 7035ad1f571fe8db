#include "engine/picture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/content_error.h"

namespace korvane {

namespace {

// The value of attribute `name` inside the root <svg ...> tag, or "" when absent.
std::string attribute(const std::string& tag, const std::string& name) {
  std::size_t pos = 0;
  while ((pos = tag.find(name, pos)) != std::string::npos) {
    bool startOk = pos > 0 && (tag[pos - 1] == ' ' || tag[pos - 1] == '\n' || tag[pos - 1] == '\t' ||
                               tag[pos - 1] == '\r');
    std::size_t eq = pos + name.size();
    while (eq < tag.size() && tag[eq] == ' ') ++eq;
    if (startOk && eq < tag.size() && tag[eq] == '=') {
      std::size_t q = eq + 1;
      while (q < tag.size() && tag[q] == ' ') ++q;
      if (q < tag.size() && (tag[q] == '"' || tag[q] == '\'')) {
        std::size_t end = tag.find(tag[q], q + 1);
        if (end != std::string::npos) return tag.substr(q + 1, end - q - 1);
      }
    }
    pos += name.size();
  }
  return "";
}

bool parseNumber(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  while (end && (*end == 'p' || *end == 'x')) ++end;  // "130px"
  return end && *end == '\0';
}

}  // namespace

PictureInfo parsePictureHeader(const std::string& svg, const std::string& name, const std::string& file) {
  std::size_t open = svg.find("<svg");
  if (open == std::string::npos) throw ContentError::at(file, 1, "no <svg> element");
  std::size_t close = svg.find('>', open);
  if (close == std::string::npos) throw ContentError::at(file, 1, "the <svg> element is not closed");
  int line = 1;
  for (std::size_t i = 0; i < open; ++i)
    if (svg[i] == '\n') ++line;
  std::string tag = svg.substr(open, close - open);
  PictureInfo info;
  info.name = name;
  info.file = file;
  if (!parseNumber(attribute(tag, "width"), info.width) || !parseNumber(attribute(tag, "height"), info.height) ||
      info.width <= 0 || info.height <= 0)
    throw ContentError::at(file, line, "the <svg> element needs a positive width and height in pixels");
  std::string origin = attribute(tag, "data-origin");
  if (!origin.empty()) {
    std::istringstream in(origin);
    std::string extra;
    if (!(in >> info.originX >> info.originY) || (in >> extra))
      throw ContentError::at(file, line, "data-origin must be two numbers, \"X Y\"");
  }
  return info;
}

void PictureBook::loadFolder(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) throw ContentError::at(folder, 0, "the picture folder is missing");
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (entry.path().extension() != ".svg") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    add(parsePictureHeader(head, entry.path().stem().string(), entry.path().string()));
  }
}

void PictureBook::add(PictureInfo info) {
  std::string key = info.name;
  pictures_[key] = std::move(info);
}

const PictureInfo* PictureBook::find(const std::string& name) const {
  auto it = pictures_.find(name);
  return it == pictures_.end() ? nullptr : &it->second;
}

}  // namespace korvane
