#pragma once
// Pictures made ready before they are needed, so that no scene waits for its pictures: while the
// praise screen shows, the next level's; on entering a level, its keypad's, the praise screen's
// and the next level's; on the start screen, the level Continue enters and the level select's;
// on level select, the level of the tile held down.
#include <string>
#include <vector>

namespace korvane {

class GameApp;
class SdlPainter;
class World;
struct PictureInfo;

// The pictures a scene starts with: its backdrop, what each placed actor shows when made, and the
// pictures its set-up values name.
std::vector<const PictureInfo*> scenePictures(const GameApp& app, const std::string& scene);
// The scenes that may come next from this one.
std::vector<std::string> scenesAhead(GameApp& app, const std::string& scene);

// The pictures of the scenes that may come next, in the order they may come.
std::vector<const PictureInfo*> picturesAheadOf(GameApp& app, const std::string& scene);
// The level whose level select tile is held down (0: none).
int pressedLevel(World& world);

class PicturesAhead {
 public:
  PicturesAhead();
  // Before each window frame: when the scene or the raster scale has changed, hands the pictures
  // of the scenes that may come next to the painter's background threads.
  void step(GameApp& app, SdlPainter& painter);

 private:
  std::string scene_;
  double scale_ = 0;  // the painter's raster scale when the pictures were asked for
  int pressed_ = 0;
};

}  // namespace korvane
