/*
 * Fills the picture book with the size and reference point of each picture, from a folder of SVG
 * texts or from an index, and refuses at load what would not be drawn as meant. For a folder,
 * rootElement finds where the root begins, parsePictureHeader turns that tag into a PictureInfo,
 * add stores it, and checkSvgBody then reads the whole text. pictureIndex writes a filled book as
 * text, which loadIndex reads back without opening a single SVG. A fault is thrown as a
 * ContentError and ends the load, while pictures added before it stay in the book.
 * checkPicturesNamed looks names up in the book, so it belongs after loading.
 */
#include "engine/picture.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "engine/content_error.h"

namespace korvane {

namespace {

// The value of attribute `name` inside the root <svg ...> tag, or "" when absent.
std::string attribute(const std::string& tag, const std::string& name) {
  std::size_t pos = 0;
  while ((pos = tag.find(name, pos)) != std::string::npos) {
    // A hit counts only with white space before it and '=' after it. In a tag with
    // stroke-width="2" width="130", the first "width" follows a '-', so the search goes on and
    // returns 130.
    bool startOk = pos > 0 && (tag[pos - 1] == ' ' || tag[pos - 1] == '\n' || tag[pos - 1] == '\t' ||
                               tag[pos - 1] == '\r');
    std::size_t eq = pos + name.size();
    while (eq < tag.size() && tag[eq] == ' ') ++eq;
    if (startOk && eq < tag.size() && tag[eq] == '=') {
      std::size_t q = eq + 1;
      while (q < tag.size() && tag[q] == ' ') ++q;
      if (q < tag.size() && (tag[q] == '"' || tag[q] == '\'')) {
        // The value ends at the same kind of quote that opened it, so the other kind may stand
        // inside. A value that is never closed counts as absent.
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
  // strtod takes the longest number at the front, and only the letters p and x may follow: "130px"
  // gives 130, while "50%" and "10em" fail. It also accepts "inf" and "nan", so the caller must
  // test for those.
  out = std::strtod(s.c_str(), &end);
  while (end && (*end == 'p' || *end == 'x')) ++end;  // "130px"
  return end && *end == '\0';
}

// Lines count from 1. Each call scans from the start of the text, so checkSvgBody calls it only
// once it has a fault to report.
int lineAt(const std::string& text, std::size_t pos) {
  int line = 1;
  for (std::size_t i = 0; i < pos && i < text.size(); ++i)
    if (text[i] == '\n') ++line;
  return line;
}

bool isNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':' || c == '-' || c == '.';
}

std::string trimmed(const std::string& s) {
  std::size_t b = s.find_first_not_of(" \t\r\n"), e = s.find_last_not_of(" \t\r\n");
  return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// What the rasteriser does not draw, said as a fault; "" when it draws the element.
std::string undrawnElement(const std::string& name) {
  if (name == "text" || name == "tspan" || name == "textPath") return "<" + name + "> is not drawn: draw the letters as paths";
  if (name == "use") return "<use> is not drawn: repeat the shapes";
  if (name == "clipPath") return "clip paths are not drawn";
  if (name == "filter") return "filters are not drawn";
  return "";
}

// The same for one presentation value (an attribute, or a property inside style="").
std::string undrawnValue(const std::string& property, const std::string& raw) {
  // These two refuse every value but none, whatever the effect they refer to.
  if (property == "clip-path" || property == "filter")
    return trimmed(raw) == "none" ? "" : property + " is not drawn";
  if (property != "fill" && property != "stroke" && property != "stop-color" && property != "color" &&
      property != "flood-color" && property != "lighting-color")
    return "";
  const std::string v = trimmed(raw);
  auto hexDigits = [&v] {
    for (std::size_t i = 1; i < v.size(); ++i)
      if (!std::isxdigit(static_cast<unsigned char>(v[i]))) return false;
    // The size includes the '#', so 4 and 7 stand for #RGB and #RRGGBB. Eight digits, with opacity
    // at the end, make 9 characters and are refused.
    return v.size() == 4 || v.size() == 7;
  };
  if (v == "none" || v == "currentColor" || v == "inherit" || v.rfind("url(", 0) == 0) return "";
  if (!v.empty() && v[0] == '#' && hexDigits()) return "";
  // "rgba(" does not match here, since its fourth character is 'a' and not '('; it falls to the
  // next test, which has its own message.
  if (v.rfind("rgb(", 0) == 0) return "";
  if (v.rfind("rgba(", 0) == 0) return property + " rgba() is not drawn: give the colour as #RRGGBB and its opacity apart";
  return property + " '" + v + "' is not drawn: give colours as #RRGGBB";
}

}  // namespace

// Reads the whole SVG text as XML: every element closed in order, every attribute quoted, and
// nothing the rasteriser would leave out or draw in other colours, so that a picture never
// starts broken without a word.
void checkSvgBody(const std::string& svg, const std::string& file) {
  // The innermost open element is last. Its offset is kept so that a missing closing tag is
  // reported at the line where the element began, not where the mismatch was noticed.
  std::vector<std::pair<std::string, std::size_t>> open;  // element names, where each began
  bool rootDone = false;
  std::size_t i = svg.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  auto fail = [&](std::size_t at, const std::string& what) { return ContentError::at(file, lineAt(svg, at), what); };
  auto skipTo = [&](std::size_t at, const char* end, const char* what) {
    std::size_t e = svg.find(end, at);
    if (e == std::string::npos) throw fail(at, what);
    return e + std::strlen(end);
  };
  while (i < svg.size()) {
    std::size_t lt = svg.find('<', i);
    if (lt == std::string::npos) lt = svg.size();
    // The stack is empty both before the root and after its end, so stray text on either side is
    // refused. Blank text gives npos, which is never below lt. Text inside an element is passed
    // over unread.
    if (std::size_t at = svg.find_first_not_of(" \t\r\n", i); open.empty() && at < lt)
      throw fail(at, "text outside the <svg> element");
    if (lt >= svg.size()) break;
    i = lt;
    // Comments and CDATA sections must be tried before the plain "<!" case, which they also match.
    // That case stops at the first '>', which may well stand inside a comment.
    if (svg.compare(i, 4, "<!--") == 0) {
      i = skipTo(i + 4, "-->", "a comment is not closed");
    } else if (svg.compare(i, 9, "<![CDATA[") == 0) {
      i = skipTo(i + 9, "]]>", "a CDATA section is not closed");
    } else if (svg.compare(i, 2, "<?") == 0 || svg.compare(i, 2, "<!") == 0) {
      i = skipTo(i + 2, ">", "a declaration is not closed");
    } else if (svg.compare(i, 2, "</") == 0) {
      std::size_t n = i + 2;
      while (n < svg.size() && isNameChar(svg[n])) ++n;
      std::string name = svg.substr(i + 2, n - i - 2);
      while (n < svg.size() && std::isspace(static_cast<unsigned char>(svg[n]))) ++n;
      if (n >= svg.size() || svg[n] != '>') throw fail(i, "a closing tag </" + name + "> is broken");
      if (open.empty()) throw fail(i, "</" + name + "> closes nothing");
      // Elements must close in the reverse order of opening. With a g holding an unclosed path,
      // "</g>" finds path on top of the stack, and the fault names path at its own line and gives
      // the line of "</g>" in the message.
      if (open.back().first != name)
        throw fail(open.back().second, "the <" + open.back().first + "> element is not closed before </" + name +
                                           "> (line " + std::to_string(lineAt(svg, i)) + ")");
      open.pop_back();
      if (open.empty()) rootDone = true;
      i = n + 1;
    } else {
      std::size_t n = i + 1;
      while (n < svg.size() && isNameChar(svg[n])) ++n;
      std::string name = svg.substr(i + 1, n - i - 1);
      if (name.empty()) throw fail(i, "a stray '<'");
      if (rootDone) throw fail(i, "<" + name + "> after the <svg> element has ended");
      if (std::string why = undrawnElement(name); !why.empty()) throw fail(i, why);
      bool selfClosed = false;
      for (;;) {
        std::size_t blanks = n;
        while (n < svg.size() && std::isspace(static_cast<unsigned char>(svg[n]))) ++n;
        if (n >= svg.size()) throw fail(i, "the <" + name + "> tag is not closed");
        if (svg[n] == '>') break;
        if (svg.compare(n, 2, "/>") == 0) {
          selfClosed = true;
          // Now n stands on the '>', just as when the loop ends at a plain '>', so one step at the
          // end moves past either kind of tag.
          ++n;
          break;
        }
        std::size_t a = n;
        while (n < svg.size() && isNameChar(svg[n])) ++n;
        if (n == a || n == blanks) throw fail(n, "the <" + name + "> tag is broken");
        std::string attr = svg.substr(a, n - a);
        while (n < svg.size() && std::isspace(static_cast<unsigned char>(svg[n]))) ++n;
        if (n >= svg.size() || svg[n] != '=') throw fail(a, "attribute " + attr + " has no value");
        ++n;
        while (n < svg.size() && std::isspace(static_cast<unsigned char>(svg[n]))) ++n;
        if (n >= svg.size() || (svg[n] != '"' && svg[n] != '\'')) throw fail(a, "attribute " + attr + " is not quoted");
        // The value is jumped over whole, so a '>' inside quotes does not end the tag.
        std::size_t end = svg.find(svg[n], n + 1);
        if (end == std::string::npos) throw fail(a, "attribute " + attr + " is not closed");
        std::string value = svg.substr(n + 1, end - n - 1);
        if (value.find('<') != std::string::npos) throw fail(a, "attribute " + attr + " holds a '<'");
        if (attr == "style") {
          // A style is split at ';' and then at the first ':', and each property is judged like an
          // attribute. "fill: red; stroke:#000" gives fill with red, which is refused before
          // stroke is looked at. A piece without a colon, such as a blank after the last ';', is
          // skipped.
          std::istringstream props(value);
          for (std::string prop; std::getline(props, prop, ';');) {
            std::size_t colon = prop.find(':');
            if (colon == std::string::npos) continue;
            if (std::string why = undrawnValue(trimmed(prop.substr(0, colon)), prop.substr(colon + 1)); !why.empty())
              throw fail(a, why);
          }
        } else if (std::string why = undrawnValue(attr, value); !why.empty()) {
          throw fail(a, why);
        }
        n = end + 1;
      }
      // A self-closed element never enters the stack. When the stack is empty that element is the
      // root itself, so the root must be marked as ended here, as no closing tag will do it.
      if (!selfClosed) open.emplace_back(name, i);
      else if (open.empty()) rootDone = true;
      i = n + 1;
    }
  }
  if (!open.empty())
    throw fail(open.back().second, "the <" + open.back().first + "> element is not closed");
}

// Where the root element begins: after the XML declaration, processing instructions, comments
// and a doctype, however long; npos when the first element is not there.
std::size_t rootElement(const std::string& svg) {
  std::size_t i = 0;
  // Each round steps over blanks and then one byte order mark, comment, instruction or
  // declaration. The offset can reach the size of the text but never pass it, which compare needs:
  // beyond the size it would throw out_of_range.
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
  // The character after "<svg" must be white space or '>', so that a longer element name beginning
  // with svg is not taken for the root.
  if (open == std::string::npos || svg.compare(open, 4, "<svg") != 0 ||
      (open + 4 < svg.size() && !std::isspace(static_cast<unsigned char>(svg[open + 4])) && svg[open + 4] != '>'))
    throw ContentError::at(file, 1, "no <svg> element");
  std::size_t close = svg.find('>', open);
  if (close == std::string::npos) throw ContentError::at(file, 1, "the <svg> element is not closed");
  int line = 1;
  // Later header faults all give the line where the root tag begins, even when the attribute at
  // fault stands some lines below.
  for (std::size_t i = 0; i < open; ++i)
    if (svg[i] == '\n') ++line;
  std::string tag = svg.substr(open, close - open);
  PictureInfo info;
  info.name = name;
  info.file = file;
  // Written as !(x > 0) so that NaN fails along with zero and negative sizes, because every
  // comparison with NaN is false. isfinite then stops infinity.
  if (!parseNumber(attribute(tag, "width"), info.width) || !parseNumber(attribute(tag, "height"), info.height) ||
      !(info.width > 0) || !(info.height > 0) || !std::isfinite(info.width) || !std::isfinite(info.height))
    throw ContentError::at(file, line, "the <svg> element needs a positive width and height in pixels");
  if (info.width > kMaxPictureSide || info.height > kMaxPictureSide)
    throw ContentError::at(file, line, "a picture is at most " + std::to_string(kMaxPictureSide) + " pixels a side");
  std::string origin = attribute(tag, "data-origin");
  // Without data-origin the reference point stays at 0 0. When given, it must be exactly two
  // finite numbers: "10 20 30" fails because a third word can still be read. Negative values pass.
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
    // The name is the file name without ".svg". The header is read first, so a broken root tag is
    // reported before any fault in the body.
    add(parsePictureHeader(whole.str(), entry.path().stem().string(), entry.path().string()));
    checkSvgBody(whole.str(), entry.path().string());
  }
}

// The numbers are written so that they read back the same.
std::string pictureIndex(const PictureBook& book) {
  std::string out = "# Korvane's pictures: name width height originX originY\n";
  // Four numbers of at most 24 characters each, with their blanks, fit well within the buffer. The
  // name has no such limit and is therefore appended apart from it.
  char line[256];
  // The map is sorted by name, so the same pictures give the same text whatever order the folder
  // listed them in. Names must hold no blanks, since loadIndex splits its lines there.
  for (const auto& [name, p] : book.all()) {
    std::snprintf(line, sizeof line, " %.17g %.17g %.17g %.17g\n", p.width, p.height, p.originX, p.originY);
    out += name + line;
  }
  return out;
}

void PictureBook::loadIndex(const std::string& indexFile, const std::string& folder) {
  std::ifstream in(indexFile, std::ios::binary);
  if (!in) throw ContentError::at(indexFile, 0, "the picture index is missing");
  std::stringstream whole;
  whole << in.rdbuf();
  if (in.bad()) throw ContentError::at(indexFile, 0, "cannot read the picture index");
  const std::string text = whole.str();
  // Read by hand rather than with a stream for each line: the browser reads the index before its
  // first frame, and a stream's number reading is slow there.
  auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  int lineNo = 0;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(at, end - at);
    at = end + 1;
    ++lineNo;
    // Only an empty line or one that begins with '#' is skipped. A line of blanks alone yields no
    // fields and is a fault.
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    for (std::size_t i = 0; i < line.size();) {
      while (i < line.size() && isBlank(line[i])) ++i;
      std::size_t start = i;
      while (i < line.size() && !isBlank(line[i])) ++i;
      if (i > start) fields.push_back(line.substr(start, i - start));
    }
    PictureInfo info;
    // The order must match the columns that pictureIndex writes; field 0 is the name, so number k
    // comes from field k + 1.
    double* numbers[] = {&info.width, &info.height, &info.originX, &info.originY};
    bool good = fields.size() == 5;
    for (std::size_t k = 0; good && k < 4; ++k) {
      const char* first = fields[k + 1].c_str();
      char* rest = nullptr;
      *numbers[k] = std::strtod(first, &rest);
      // The number must fill its field: rest equal to first means nothing was read, and a
      // character left over means something like "32px", which the index does not allow.
      good = rest != first && *rest == '\0';
    }
    if (!good || !(info.width > 0) || !(info.height > 0) || info.width > kMaxPictureSide ||
        info.height > kMaxPictureSide || !std::isfinite(info.originX) || !std::isfinite(info.originY))
      throw ContentError::at(indexFile, lineNo, "a picture index line is \"name width height originX originY\"");
    info.name = fields[0];
    // The path is only put together here. Neither the file's presence nor its body is checked on
    // this way in.
    info.file = folder + "/" + info.name + ".svg";
    add(std::move(info));
  }
}

void checkPicturesNamed(const PictureBook& book, const std::vector<NamedPicture>& named, const std::string& folder) {
  const auto& all = book.all();
  for (const NamedPicture& n : named) {
    const std::string name = n.name;
    // lower_bound gives the first name not sorted before this one, and names that begin with it
    // follow directly, so one look is enough. "sprBlock" lands on "sprBlock1" and passes, as the
    // first 8 characters agree.
    auto at = all.lower_bound(name);
    if (at != all.end() && at->first.compare(0, name.size(), name) == 0) continue;
    throw ContentError::at(n.file, n.line, "the code names the picture '" + name + "', but " + folder + "/" + name +
                                               ".svg is missing");
  }
}

void PictureBook::add(PictureInfo info) {
  std::string key = info.name;
  // An existing entry is overwritten in place and map entries do not move, so a pointer that find
  // gave earlier stays valid but shows the new picture.
  pictures_[key] = std::move(info);
}

const PictureInfo* PictureBook::find(const std::string& name) const {
  auto it = pictures_.find(name);
  return it == pictures_.end() ? nullptr : &it->second;
}

}  // namespace korvane
