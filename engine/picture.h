#pragma once
// Pictures by name: every picture is content/pictures/<name>.svg whose root element gives its
// size and reference point (data-origin="X Y"). The book reads only those headers at start-up;
// the backend rasterises a picture the first time it is painted and keeps it.
#include <map>
#include <string>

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
  // Adds (or replaces) one picture; for tests and generated pictures.
  void add(PictureInfo info);
  const PictureInfo* find(const std::string& name) const;
  const std::map<std::string, PictureInfo>& all() const { return pictures_; }

 private:
  std::map<std::string, PictureInfo> pictures_;
};

// Reads the header of one SVG text: width, height and data-origin. Throws ContentError.
PictureInfo parsePictureHeader(const std::string& svgText, const std::string& name,
                               const std::string& file);

}  // namespace korvane
