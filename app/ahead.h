#pragma once
// Pictures made ready before they are needed, so that no scene waits for its pictures: while the
// praise screen shows, the next level's; on entering a level, its keypad's and the praise
// screen's; on the start screen, the level Continue enters and the level select's.
#include <string>
#include <vector>

namespace korvane {

class GameApp;
class SdlPainter;
struct PictureInfo;

// The pictures a scene starts with: its backdrop, what each placed actor shows when made, and the
// pictures its set-up values name.
std::vector<const PictureInfo*> scenePictures(const GameApp& app, const std::string& scene);
// The scenes that may come next from this one.
std::vector<std::string> scenesAhead(GameApp& app, const std::string& scene);

class PicturesAhead {
 public:
  // Before each window frame: when the scene has changed, hands the pictures of the scenes that
  // may come next to the painter's background thread.
  void step(GameApp& app, SdlPainter& painter);

 private:
  std::string scene_;
};

}  // namespace korvane
