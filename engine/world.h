#pragma once
// The world: one live scene of actors, the frame loop, input, drawing, game-wide values,
// the text style, random numbers and clocks. It knows nothing about the game built on it.
#include <cstdint>
#include <deque>
#include <memory>
#include <random>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/actor.h"
#include "engine/display_list.h"
#include "engine/picture.h"
#include "engine/scene_file.h"
#include "engine/services.h"
#include "engine/store.h"

namespace korvane {

inline constexpr int kFramesPerSecond = 30;

struct WorldServices {
  Store* store = nullptr;  // the save record
  AdService* ads = nullptr;
  Browser* browser = nullptr;
  Store* settings = nullptr;  // the game's own settings (sound, window), kept apart from the save record
  SoundService* sound = nullptr;  // none: silent
};

class World {
 public:
  World(const ActorTypes& types, const PictureBook& pictures, const SceneBook& scenes, WorldServices services);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // --- scenes ----------------------------------------------------------------
  // Ends the live scene (if any) and starts this one at once; for use outside events.
  void start(const std::string& scene);
  // Going elsewhere or restarting takes effect when the running event returns. A scene that
  // does not exist is told (warn) and the live scene stays.
  void gotoScene(const std::string& scene);
  void restartScene();
  // Goes to `scene` but keeps the live scene as it stands: its actors with their pictures,
  // places, timers and values, its backdrop and the text style. While it is kept nothing of it
  // runs (no timer, key, tap, every-frame work, movement or drawing) and the clock stands still
  // for it. Going to the kept scene's name (from the visited scene) resumes it; going anywhere
  // else, start() or the end of the game ends it as leaving would have. The frame that resumes it
  // shows its last drawn frame again; its own work goes on from the next frame. One scene is kept at a
  // time: a visit from a visit ends the older kept scene.
  void visitScene(const std::string& scene);
  // The kept scene's name ("" when none) and its actors, in creation order.
  const std::string& keptSceneName() const;
  std::vector<Actor*> keptActors() const;
  void endGame();
  bool ended() const { return ended_; }
  const std::string& sceneName() const { return sceneName_; }
  const SceneDef* scene() const { return scene_; }
  // The live scene's backdrop; it starts as the scene file gives it and lasts for the visit.
  void setBackdrop(const std::string& picture, double xscale = 1, double yscale = 1);
  const std::string& backdrop() const { return backdrop_; }
  double backdropXScale() const { return backdropXScale_; }
  double backdropYScale() const { return backdropYScale_; }
  const ActorTypes& types() const { return types_; }
  int sceneWidth() const { return scene_ ? scene_->width : 800; }
  int sceneHeight() const { return scene_ ? scene_->height : 600; }
  bool hasScene(const std::string& name) const { return scenes_.find(name) != nullptr; }

  // --- actors ----------------------------------------------------------------
  // Makes an actor of a registered type now (its creation work runs at once).
  Actor* create(const std::string& type, double x, double y);
  template <class T>
  T* createAs(const std::string& type, double x, double y) {
    return dynamic_cast<T*>(create(type, x, y));
  }
  // The k-th live actor of a type in creation order (k from 0), or nullptr.
  Actor* find(const std::string& type, int k = 0) const;
  template <class T>
  T* findAs(const std::string& type, int k = 0) const {
    return dynamic_cast<T*>(find(type, k));
  }
  int count(const std::string& type) const;
  std::vector<Actor*> actors() const;  // live actors in creation order
  bool pointOn(const std::string& type, double px, double py) const;

  // --- game-wide values: one plain struct per module, alive for the whole run --
  template <class T>
  T& values() {
    auto it = values_.find(std::type_index(typeid(T)));
    if (it == values_.end())
      it = values_.emplace(std::type_index(typeid(T)), std::shared_ptr<void>(new T(), [](void* p) {
                             delete static_cast<T*>(p);
                           })).first;
    return *static_cast<T*>(it->second.get());
  }

  // --- text style and drawing (used from draw events) --------------------------
  TextStyle& textStyle() { return style_; }
  void setFont(const std::string& font) { style_.font = font; }
  void setColour(Colour c) { style_.colour = c; }
  void setAlign(HAlign h, VAlign v) {
    style_.halign = h;
    style_.valign = v;
  }
  void drawPicture(const std::string& picture, double x, double y, double xscale = 1, double yscale = 1,
                   double angle = 0, double alpha = 1);
  void drawPicture(const PictureInfo* picture, double x, double y, double xscale = 1, double yscale = 1,
                   double angle = 0, double alpha = 1);
  void drawText(double x, double y, const std::string& text, double xscale = 1, double yscale = 1);
  void drawLine(double x1, double y1, double x2, double y2, double width, Colour c);
  void drawLine(double x1, double y1, double x2, double y2, double width, Colour from, Colour to);
  void drawCircle(double x, double y, double radius, Colour c);
  void drawRect(double x, double y, double w, double h, Colour fill, Colour outline, bool outlineOnly = false);
  const DisplayList& lastFrame() const { return list_; }
  const PictureInfo* picture(const std::string& name) const;

  // --- random ------------------------------------------------------------------
  // Reseeds from a real entropy source, or, once a fixed seed is set, from a repeatable sequence.
  void reseed();
  void fixSeed(std::uint64_t seed);
  // A whole number from 0 to n, each equally likely.
  int random(int n);

  // --- clocks ------------------------------------------------------------------
  int wallHour() const;
  int wallMinute() const;
  void setWallClock(int hour, int minute);  // fixes the wall clock (tests, scripts)
  // Since the game started, less the time the live scene waited while kept under a visit.
  double millis() const;
  void useFrameClock(bool on) { frameClock_ = on; }  // headless: one frame's time per frame
  long frameNumber() const { return frame_; }

  // --- input (queued, handled in the next frame) ------------------------------
  void pressAt(double x, double y);
  void releaseAt(double x, double y);
  void moveTo(double x, double y);
  void keyPress(const KeyEvent& key);
  bool buttonDown() const { return buttonDown_; }
  // Where the latest press, release or move handled was (scene coordinates); during a tap, the
  // tapped point (for tap handlers that need the exact point, such as one clock hand over another).
  double pointerX() const { return pointerX_; }
  double pointerY() const { return pointerY_; }

  // --- the frame ---------------------------------------------------------------
  // Runs one frame: timers, keys, taps/releases/holds, every-frame work, movement, drawing.
  void frame();

  // --- services ----------------------------------------------------------------
  Store& store() { return *services_.store; }
  // The settings store; the save record's store when the game gave none.
  Store& settings() { return services_.settings ? *services_.settings : *services_.store; }
  AdService& ads() { return *services_.ads; }
  Browser& browser() { return *services_.browser; }
  SoundService& sound() { return services_.sound ? *services_.sound : silent_; }
  const PictureBook& pictures() const { return pictures_; }

  // Where unknown picture names and similar soft faults are told (stderr by default).
  void warn(const std::string& message);
  const std::vector<std::string>& warnings() const { return warned_; }

 private:
  struct InputEvent {
    enum class Kind { Press, Release, Move } kind;
    double x, y;
  };
  enum class Pending { None, Goto, Visit, End };
  // A scene waiting under a visit, with everything that makes it the scene it was.
  struct KeptScene {
    std::vector<std::unique_ptr<Actor>> actors;
    const SceneDef* scene = nullptr;
    std::string name, backdrop;
    double backdropXScale = 1, backdropYScale = 1;
    TextStyle style;
    DisplayList lastFrame;  // what was on screen when it was kept
    double keptAtMs = 0;
  };

  DrawCommand& push(DrawCommand::Kind kind, double x, double y);
  void askChange(Pending kind, const std::string& scene);
  void applyPending();
  void enterScene(const std::string& name);
  void leaveScene();
  void keepScene();
  void resumeKept();
  void endKept();
  double clockMs() const;
  bool changing() const { return pending_ != Pending::None; }
  void purge();
  template <class F>
  void dispatch(F&& f);
  template <class F>
  void inStartOrder(std::vector<Actor*> order, F&& f);

  const ActorTypes& types_;
  const PictureBook& pictures_;
  const SceneBook& scenes_;
  WorldServices services_;
  SilentSound silent_;

  std::vector<std::unique_ptr<Actor>> actors_;
  const SceneDef* scene_ = nullptr;
  std::string sceneName_;
  std::string backdrop_;
  double backdropXScale_ = 1, backdropYScale_ = 1;
  long nextSerial_ = 1;
  Pending pending_ = Pending::None;
  std::string pendingScene_;
  bool ended_ = false;
  bool joining_ = false;  // a scene's placed actors are being made
  std::unique_ptr<KeptScene> kept_;
  double waitedMs_ = 0;  // time the live scene spent kept under visits
  bool resumed_ = false;  // a kept scene came back this frame: its last frame stays on screen

  std::unordered_map<std::type_index, std::shared_ptr<void>> values_;
  TextStyle style_;
  DisplayList list_;

  std::mt19937_64 rng_;
  bool seedFixed_ = false;
  std::uint64_t seedBase_ = 0, seedCount_ = 0;

  bool wallFixed_ = false;
  int wallHour_ = 0, wallMinute_ = 0;
  bool frameClock_ = false;
  long frame_ = 0;
  double startMs_ = 0;

  std::deque<InputEvent> input_;
  std::deque<KeyEvent> keys_;
  bool buttonDown_ = false;
  double pointerX_ = -1, pointerY_ = -1;
  std::vector<std::string> warned_;
};

}  // namespace korvane
