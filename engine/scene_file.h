#pragma once
// A scene is a small text file: its size, its backdrop, and one line per placed actor with its
// position and set-up values.
//
//   # comment
//   size 800 600
//   backdrop sprRoomBack            (optionally followed by x and y scale)
//   objLevelDirector 0 0
//   objBut 300 190 button=1
//   objNote 120 80 text="two  blanks"
//
// A set-up value is a number when it reads as one, else a text; quotes keep blanks. Each actor
// type declares the set-up values it takes and their kinds (number, text, picture): any other
// name, a text where a number belongs, or an unknown picture is a fault at file:line.
#include <map>
#include <string>
#include <vector>

namespace korvane {

class ActorTypes;
class PictureBook;

// The largest scene side, in pixels.
inline constexpr int kMaxSceneSide = 4096;

struct SetupValue {
  bool isNumber = false;
  double number = 0;
  std::string text;
};

struct Placement {
  std::string type;
  double x = 0, y = 0;
  std::map<std::string, SetupValue> setup;
  int line = 0;
};

struct SceneDef {
  std::string name;
  std::string file;
  int width = 800, height = 600;
  std::string backdrop;
  double backdropXScale = 1, backdropYScale = 1;
  std::vector<Placement> actors;
};

// Parses and validates one scene: unknown types and pictures, bad numbers, bad lines all throw
// ContentError naming file:line.
SceneDef parseScene(const std::string& text, const std::string& name, const std::string& file,
                    const ActorTypes& types, const PictureBook& pictures);

class SceneBook {
 public:
  // Loads every *.scene file of the folder not loaded yet; the scene's name is the file name
  // without ".scene".
  void loadFolder(const std::string& folder, const ActorTypes& types, const PictureBook& pictures);
  // Loads the folder's scene `name` alone (NAME.scene), ahead of the others.
  void loadOne(const std::string& folder, const std::string& name, const ActorTypes& types, const PictureBook& pictures);
  void add(SceneDef def);
  const SceneDef* find(const std::string& name) const;
  const std::map<std::string, SceneDef>& all() const { return scenes_; }

 private:
  std::map<std::string, SceneDef> scenes_;
};

}  // namespace korvane
