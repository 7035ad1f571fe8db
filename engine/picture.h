#pragma once
// Pictures by name: every picture is content/pictures/<name>.svg whose root element gives its
// size and reference point (data-origin="X Y"). The book reads only those headers at start-up;
// the backend rasterises a picture the first time it is painted and keeps it.
#include <map>
#include <string>
#include <vector>

namespace korvane {

// The largest picture side, in pixels.
inline constexpr double kMaxPictureSide = 8192;

struct PictureInfo {
  std::string name;
  std::string file;
  double width = 0, height = 0;
  double originX = 0, originY = 0;
};

class PictureBook {
 public:
  // Reads every *.svg in the folder. A picture file whose header is broken is a ContentError.
  void loadFolder(const std::string& folder);
  // Reads the pictures from an index that pictureIndex wrote from the folder (one small file in
  // place of every header: the browser's start). The pictures' files stay those of `folder`.
  // A broken index line is a ContentError at the index's file and line.
  void loadIndex(const std::string& indexFile, const std::string& folder);
  // Adds (or replaces) one picture; for tests and generated pictures.
  void add(PictureInfo info);
  const PictureInfo* find(const std::string& name) const;
  const std::map<std::string, PictureInfo>& all() const { return pictures_; }

 private:
  std::map<std::string, PictureInfo> pictures_;
};

// A picture named in the game's code, and where.
struct NamedPicture {
  const char* name;
  const char* file;
  int line;
};

// A ContentError at the file and line of the first picture named that the book lacks, so that
// a picture only the code names is missed at load, not when it is first shown. A name that
// begins the names of pictures in the book ("sprBlock" of "sprBlock1") is the start of a name
// the code completes, and passes.
void checkPicturesNamed(const PictureBook& book, const std::vector<NamedPicture>& named, const std::string& folder);

// Reads the whole of one SVG text as the rasteriser will: a ContentError at file:line for a
// broken body (an element not closed, an attribute not quoted) and for what it would not draw
// or would draw wrong (<text>, <use>, clip paths, filters, rgba() and colour names).
void checkSvgBody(const std::string& svgText, const std::string& file);

// The book as an index for loadIndex: a line for each picture, "name width height originX originY".
std::string pictureIndex(const PictureBook& book);

// Reads the header of one SVG text: width, height and data-origin. Throws ContentError.
PictureInfo parsePictureHeader(const std::string& svgText, const std::string& name,
                               const std::string& file);

}  // namespace korvane
