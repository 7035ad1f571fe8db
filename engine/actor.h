#pragma once
// Actors: the things that live in a scene. Each actor type overrides only the events it reacts to.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene_file.h"

namespace korvane {

class World;
struct PictureInfo;

struct KeyEvent {
  std::string typed;  // the character typed, or "" (Backspace, Escape, ...)
  int code = 0;       // one of the codes below, or for digits and letters their ASCII code
};

// The codes of the keys that type no character.
namespace key {
inline constexpr int kBackspace = 8;
inline constexpr int kEnter = 13;
inline constexpr int kEscape = 27;
inline constexpr int kDelete = 46;
}  // namespace key

inline constexpr int kTimerCount = 12;

class Actor {
 public:
  virtual ~Actor() = default;

  // --- events -------------------------------------------------------------
  // Made, either placed by the scene or by game code; set-up values are not in place yet. This
  // work is for the actor itself: while a scene's placed actors are being made, none of them can
  // be found by the others (find, count, actors), so anything that looks at other actors
  // belongs in scene start.
  virtual void onCreate() {}
  // Every placed actor exists; runs once per start of the scene (directors first).
  virtual void onSceneStart() {}
  // The scene is ending (going elsewhere, restarting, or the game ends).
  virtual void onSceneEnd() {}
  // The scene was kept while another was visited over it, and is live again, everything as it
  // stood (directors first). Nothing is made anew, so scene start does not run again.
  virtual void onSceneResume() {}
  // Every frame, after input.
  virtual void onStep() {}
  // Countdown timer k has run out. A timer set again during the timer phase (by this handler or
  // another) does not run out again in the same frame.
  virtual void onTimer(int /*k*/) {}
  // A key was pressed (every actor hears every key).
  virtual void onKey(const KeyEvent& /*key*/) {}
  // Left press or finger down on the actor's picture.
  virtual void onTap() {}
  // The button was let go over the actor, wherever the press began.
  virtual void onRelease() {}
  // Every frame while the button is down with the pointer over the actor.
  virtual void onHold() {}
  // Drawing; the default draws the actor's picture.
  virtual void onDraw() { drawSelf(); }

  // --- state --------------------------------------------------------------
  double x = 0, y = 0;
  double angle = 0;  // degrees, counterclockwise
  double xscale = 1, yscale = 1;
  double alpha = 1;
  bool visible = true;
  double depth = 0;      // deeper (larger) is drawn first
  double speed = 0;      // pixels per frame
  double direction = 0;  // degrees, counterclockwise, 0 = right

  const PictureInfo* picture() const { return picture_; }
  const std::string& pictureName() const;
  void setPicture(const std::string& name);  // unknown names are reported once and draw nothing
  void setPicture(const PictureInfo* info) { picture_ = info; }

  // Timers count frames; 0 or less is stopped. Setting a running timer restarts it.
  void setTimer(int k, int frames);
  int timer(int k) const;

  // Set-up values from the scene's placement (in place by scene start and the first tap).
  bool hasSetup(const std::string& name) const;
  double setupNumber(const std::string& name, double fallback = 0) const;
  std::string setupText(const std::string& name, const std::string& fallback = "") const;
  const std::map<std::string, SetupValue>& setup() const { return setup_; }

  void moveTowards(double tx, double ty, double spd);
  // Whether the scene point lies on the actor's picture (reference point, angle and scale).
  bool covers(double px, double py) const;
  // The centre of the actor's picture, in scene coordinates.
  void pictureCentre(double& cx, double& cy) const;

  void drawSelf();
  void destroy();
  bool alive() const { return !dead_; }

  const std::string& type() const { return type_; }
  long serial() const { return serial_; }
  World& world() const { return *world_; }

 private:
  friend class World;
  World* world_ = nullptr;
  std::string type_;
  long serial_ = 0;
  bool dead_ = false;
  const PictureInfo* picture_ = nullptr;
  std::array<int, kTimerCount> timers_{};
  std::array<unsigned, kTimerCount> timerSets_{};  // how often each timer was set: a handler that sets one again is seen
  bool joined_ = true;                             // false while its scene's placed actors are still being made
  std::map<std::string, SetupValue> setup_;
};

// The kinds of set-up value a scene may give an actor: a number, any text, or the name of a
// known picture.
enum class SetupKind { Number, Text, Picture };
struct SetupDecl {
  std::string name;
  SetupKind kind = SetupKind::Text;
  double lowest = -1e9, highest = 1e9;  // a number must lie in this range
};
using SetupDecls = std::vector<SetupDecl>;

struct ActorTypeInfo {
  std::string name;
  std::function<std::unique_ptr<Actor>()> make;
  std::string picture;    // picture the actor shows when made, "" for none
  SetupDecls setups;       // the set-up values a scene may give it; the scene loader rejects any other
  int startPriority = 0;  // scene-start work runs in rising priority, then creation order
  bool takesTouch = false;  // the type reacts to taps, releases or holds on its picture
  const SetupDecl* setup(const std::string& key) const;
};

// The table of actor types by the names scene files use.
class ActorTypes {
 public:
  // Registers T under the content files' name, with the picture it is made with ("" for none)
  // and the set-up values a scene may give it, for example {{"pump", SetupKind::Number}}.
  template <class T>
  void add(const std::string& name, const std::string& picture = "", SetupDecls setups = {},
           int startPriority = 0) {
    ActorTypeInfo info;
    info.name = name;
    info.make = [] { return std::unique_ptr<Actor>(new T()); };
    info.picture = picture;
    info.setups = std::move(setups);
    info.startPriority = startPriority;
    // A type that inherits Actor's own empty handler names it as a member of Actor.
    using Handler = void (Actor::*)();
    info.takesTouch = !std::is_same_v<decltype(&T::onTap), Handler> ||
                      !std::is_same_v<decltype(&T::onRelease), Handler> ||
                      !std::is_same_v<decltype(&T::onHold), Handler>;
    addInfo(std::move(info));
  }
  void addInfo(ActorTypeInfo info);  // a name registered twice is a programming fault: throws
  const ActorTypeInfo* find(const std::string& name) const;
  const std::map<std::string, ActorTypeInfo>& all() const { return types_; }

 private:
  std::map<std::string, ActorTypeInfo> types_;
};

}  // namespace korvane
