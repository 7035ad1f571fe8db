#include "engine/picture.h"

#include <cctype>
#include <cmath>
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

// Where the root element begins: after the XML declaration, processing instructions, comments
// and a doctype, however long; npos when the first element is not there.
std::size_t rootElement(const std::string& svg) {
  std::size_t i = 0;
  for (;;) {
    while (i < svg.size() && (svg[i] == ' ' || svg[i] == '\n' || svg[i] == '\r' || svg[i] == '\t')) ++i;
    if (svg.compare(i, 3, "\xEF\xBB\xBF") == 0) {
      i += 3;
      continue;
    }
    std::size_t end = std::string::npos;
    if (svg.compare(i, 4, "<!--") == 0) end = svg.find("-->", i + 4), end = end == std::string::npos ? end : end + 3;
    else if (svg.compare(i, 2, "<?") == 0) end = svg.find("?>", i + 2), end = end == std::string::npos ? end : end + 2;
    else if (svg.compare(i, 2, "<!") == 0) end = svg.find('>', i + 2), end = end == std::string::npos ? end : end + 1;
    else return i < svg.size() && svg[i] == '<' ? i : std::string::npos;
    if (end == std::string::npos) return std::string::npos;
    i = end;
  }
}

PictureInfo parsePictureHeader(const std::string& svg, const std::string& name, const std::string& file) {
  std::size_t open = rootElement(svg);
  if (open == std::string::npos || svg.compare(open, 4, "<svg") != 0 ||
      (open + 4 < svg.size() && !std::isspace(static_cast<unsigned char>(svg[open + 4])) && svg[open + 4] != '>'))
    throw ContentError::at(file, 1, "no <svg> element");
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
      !(info.width > 0) || !(info.height > 0) || !std::isfinite(info.width) || !std::isfinite(info.height))
    throw ContentError::at(file, line, "the <svg> element needs a positive width and height in pixels");
  if (info.width > kMaxPictureSide || info.height > kMaxPictureSide)
    throw ContentError::at(file, line, "a picture is at most " + std::to_string(kMaxPictureSide) + " pixels a side");
  std::string origin = attribute(tag, "data-origin");
  if (!origin.empty()) {
    std::istringstream in(origin);
    std::string extra;
    if (!(in >> info.originX >> info.originY) || (in >> extra) || !std::isfinite(info.originX) ||
        !std::isfinite(info.originY))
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
    if (!entry.is_regular_file(ec)) throw ContentError::at(entry.path().string(), 0, "not a picture file");
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream whole;
    whole << in.rdbuf();
    if (in.bad()) throw ContentError::at(entry.path().string(), 0, "cannot read the picture");
    add(parsePictureHeader(whole.str(), entry.path().stem().string(), entry.path().string()));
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
