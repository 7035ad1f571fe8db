#include "engine/world.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <iostream>

namespace korvane {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr int kMaxChainedChanges = 16;

double steadyMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

std::string Colour::hex() const {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X", r, g, b);
  return buf;
}

World::World(const ActorTypes& types, const PictureBook& pictures, const SceneBook& scenes,
             WorldServices services)
    : types_(types), pictures_(pictures), scenes_(scenes), services_(services), startMs_(steadyMs()) {
  reseed();
}

World::~World() {
  // The game is over: nobody hears scene end any more, the actors simply go.
  actors_.clear();
  kept_.reset();
}

// ---------------------------------------------------------------- scenes

void World::start(const std::string& scene) {
  if (!scenes_.find(scene)) {
    warn("there is no scene '" + scene + "'; staying in '" + sceneName_ + "'");
    return;
  }
  pending_ = Pending::None;
  if (scene_) leaveScene();
  endKept();
  enterScene(scene);
  applyPending();
}

void World::gotoScene(const std::string& scene) { askChange(Pending::Goto, scene); }

void World::askChange(Pending kind, const std::string& scene) {
  if (pending_ == Pending::End) return;
  // A scene that does not exist never leaves the player on an empty one (the game checks at
  // load time that every scene it goes to exists).
  if (!scenes_.find(scene)) {
    warn("there is no scene '" + scene + "'; staying in '" + sceneName_ + "'");
    return;
  }
  pending_ = kind;
  pendingScene_ = scene;
}

void World::restartScene() { gotoScene(sceneName_); }

void World::visitScene(const std::string& scene) { askChange(Pending::Visit, scene); }

const std::string& World::keptSceneName() const {
  static const std::string none;
  return kept_ ? kept_->name : none;
}

std::vector<Actor*> World::keptActors() const {
  std::vector<Actor*> out;
  if (kept_)
    for (const auto& a : kept_->actors)
      if (!a->dead_) out.push_back(a.get());
  return out;
}

void World::keepScene() {
  endKept();
  kept_ = std::make_unique<KeptScene>();
  KeptScene& k = *kept_;
  k.actors.swap(actors_);
  k.scene = scene_;
  k.name = sceneName_;
  k.backdrop = backdrop_;
  k.backdropXScale = backdropXScale_;
  k.backdropYScale = backdropYScale_;
  k.style = style_;
  k.lastFrame = list_;
  k.keptAtMs = clockMs();
}

// The visited scene has ended; the kept one is live again where it stood.
void World::resumeKept() {
  std::unique_ptr<KeptScene> k = std::move(kept_);
  actors_ = std::move(k->actors);
  scene_ = k->scene;
  sceneName_ = k->name;
  backdrop_ = k->backdrop;
  backdropXScale_ = k->backdropXScale;
  backdropYScale_ = k->backdropYScale;
  style_ = k->style;
  list_ = std::move(k->lastFrame);
  resumed_ = true;
  waitedMs_ += clockMs() - k->keptAtMs;
  std::vector<Actor*> all;
  for (auto& a : actors_)
    if (!a->dead_) all.push_back(a.get());
  inStartOrder(all, [](Actor& a) { a.onSceneResume(); });
}

// The kept scene will not be resumed: it ends as leaving it would have ended it, its actors
// live again for the moment they hear it.
void World::endKept() {
  if (!kept_) return;
  std::unique_ptr<KeptScene> k = std::move(kept_);
  std::vector<std::unique_ptr<Actor>> live;
  live.swap(actors_);
  actors_ = std::move(k->actors);
  leaveScene();
  actors_ = std::move(live);
}

void World::endGame() { pending_ = Pending::End; }

void World::leaveScene() {
  // Everyone hears the end first; then the whole scene goes at once.
  std::size_t n = actors_.size();
  for (std::size_t i = 0; i < n && i < actors_.size(); ++i)
    if (!actors_[i]->dead_) actors_[i]->onSceneEnd();
  actors_.clear();
}

void World::enterScene(const std::string& name) {
  const SceneDef* def = scenes_.find(name);
  if (!def) {
    warn("there is no scene '" + name + "'");
    return;
  }
  scene_ = def;
  sceneName_ = name;
  backdrop_ = def->backdrop;
  backdropXScale_ = def->backdropXScale;
  backdropYScale_ = def->backdropYScale;
  // Creation work of every placed actor, then its set-up values, then scene start. While they
  // are being made, the placed actors (and whatever their creation work makes) cannot be found
  // by one another; they join the scene together.
  std::vector<Actor*> placed;
  std::size_t firstNew = actors_.size();
  joining_ = true;
  for (const Placement& p : def->actors) {
    Actor* a = create(p.type, p.x, p.y);
    if (!a) continue;
    a->setup_ = p.setup;
    placed.push_back(a);
  }
  joining_ = false;
  for (std::size_t i = firstNew; i < actors_.size(); ++i) actors_[i]->joined_ = true;
  inStartOrder(placed, [](Actor& a) { a.onSceneStart(); });
}

// Runs f on each actor in rising start priority (directors first), then creation order, until
// a scene change is asked.
template <class F>
void World::inStartOrder(std::vector<Actor*> order, F&& f) {
  std::stable_sort(order.begin(), order.end(), [this](Actor* a, Actor* b) {
    return types_.find(a->type_)->startPriority < types_.find(b->type_)->startPriority;
  });
  for (Actor* a : order) {
    if (changing()) break;
    if (!a->dead_) f(*a);
  }
  purge();
}

void World::applyPending() {
  for (int guard = 0; guard < kMaxChainedChanges && pending_ != Pending::None; ++guard) {
    if (pending_ == Pending::End) {
      leaveScene();
      endKept();
      ended_ = true;
      pending_ = Pending::None;
      return;
    }
    std::string next = pendingScene_;
    bool visit = pending_ == Pending::Visit;
    pending_ = Pending::None;
    if (visit) {
      keepScene();
    } else {
      leaveScene();
      if (kept_ && next == kept_->name) {
        resumeKept();
        continue;
      }
      // A visited scene that restarts keeps what waits under it; any other way out ends it.
      if (next != sceneName_) endKept();
    }
    enterScene(next);
  }
  if (pending_ != Pending::None) {
    warn("scenes keep changing at start; stopped after " + std::to_string(kMaxChainedChanges));
    pending_ = Pending::None;
  }
}

void World::setBackdrop(const std::string& picture, double xscale, double yscale) {
  if (!picture.empty() && !pictures_.find(picture)) {
    warn("there is no picture '" + picture + "'");
    return;
  }
  backdrop_ = picture;
  backdropXScale_ = xscale;
  backdropYScale_ = yscale;
}

// ---------------------------------------------------------------- actors

Actor* World::create(const std::string& type, double x, double y) {
  const ActorTypeInfo* info = types_.find(type);
  if (!info) {
    warn("there is no actor type '" + type + "'");
    return nullptr;
  }
  std::unique_ptr<Actor> a = info->make();
  a->world_ = this;
  a->type_ = type;
  a->serial_ = nextSerial_++;
  a->x = x;
  a->y = y;
  a->joined_ = !joining_;
  if (!info->picture.empty()) a->setPicture(info->picture);
  Actor* raw = a.get();
  actors_.push_back(std::move(a));
  raw->onCreate();
  return raw;
}

Actor* World::find(const std::string& type, int k) const {
  for (const auto& a : actors_)
    if (!a->dead_ && a->joined_ && a->type_ == type && k-- == 0) return a.get();
  return nullptr;
}

int World::count(const std::string& type) const {
  int n = 0;
  for (const auto& a : actors_)
    if (!a->dead_ && a->joined_ && a->type_ == type) ++n;
  return n;
}

std::vector<Actor*> World::actors() const {
  std::vector<Actor*> out;
  for (const auto& a : actors_)
    if (!a->dead_ && a->joined_) out.push_back(a.get());
  return out;
}

bool World::pointOn(const std::string& type, double px, double py) const {
  for (const auto& a : actors_)
    if (!a->dead_ && a->joined_ && a->type_ == type && a->covers(px, py)) return true;
  return false;
}

void World::purge() {
  actors_.erase(std::remove_if(actors_.begin(), actors_.end(), [](const std::unique_ptr<Actor>& a) { return a->dead_; }),
                actors_.end());
}

// Runs f on every actor alive when the phase began, in creation order; actors made during the
// phase wait for the next one. A scene change ends the phase after the running event returns.
template <class F>
void World::dispatch(F&& f) {
  std::size_t n = actors_.size();
  for (std::size_t i = 0; i < n && i < actors_.size(); ++i) {
    Actor* a = actors_[i].get();
    if (a->dead_) continue;
    f(*a);
    if (changing()) break;
  }
  purge();
}

// ---------------------------------------------------------------- drawing

const PictureInfo* World::picture(const std::string& name) const {
  const PictureInfo* p = pictures_.find(name);
  if (!p) const_cast<World*>(this)->warn("there is no picture '" + name + "'");
  return p;
}

void World::drawPicture(const std::string& name, double x, double y, double xs, double ys, double angle,
                        double alpha) {
  drawPicture(picture(name), x, y, xs, ys, angle, alpha);
}

DrawCommand& World::push(DrawCommand::Kind kind, double x, double y) {
  DrawCommand& c = list_.commands.emplace_back();
  c.kind = kind;
  c.x = x;
  c.y = y;
  return c;
}

void World::drawPicture(const PictureInfo* p, double x, double y, double xs, double ys, double angle,
                        double alpha) {
  if (!p) return;
  DrawCommand& c = push(DrawCommand::Kind::Picture, x, y);
  c.picture = p;
  c.xscale = xs;
  c.yscale = ys;
  c.angle = angle;
  c.alpha = alpha;
}

void World::drawText(double x, double y, const std::string& text, double xs, double ys) {
  DrawCommand& c = push(DrawCommand::Kind::Text, x, y);
  c.text = text;
  c.xscale = xs;
  c.yscale = ys;
  c.style = style_;
  c.colour = style_.colour;
}

void World::drawLine(double x1, double y1, double x2, double y2, double width, Colour c) {
  drawLine(x1, y1, x2, y2, width, c, c);
}

void World::drawLine(double x1, double y1, double x2, double y2, double width, Colour from, Colour to) {
  DrawCommand& c = push(DrawCommand::Kind::Line, x1, y1);
  c.x2 = x2;
  c.y2 = y2;
  c.width = width;
  c.colour = from;
  c.colour2 = to;
}

void World::drawCircle(double x, double y, double radius, Colour col) {
  DrawCommand& c = push(DrawCommand::Kind::Circle, x, y);
  c.width = radius;
  c.colour = col;
}

void World::drawRect(double x, double y, double w, double h, Colour fill, Colour outline, bool outlineOnly) {
  DrawCommand& c = push(DrawCommand::Kind::Rect, x, y);
  c.x2 = w;
  c.y2 = h;
  c.colour = fill;
  c.colour2 = outline;
  c.outlineOnly = outlineOnly;
}

// ---------------------------------------------------------------- random

void World::reseed() {
  if (seedFixed_) {
    rng_.seed(seedBase_ * 0x9E3779B97F4A7C15ull + (++seedCount_));
  } else {
    std::random_device rd;
    std::seed_seq seq{rd(), rd(), rd(), rd()};
    rng_.seed(seq);
  }
}

void World::fixSeed(std::uint64_t seed) {
  seedFixed_ = true;
  seedBase_ = seed;
  seedCount_ = 0;
  rng_.seed(seed);
}

int World::random(int n) {
  if (n <= 0) return 0;
  std::uniform_int_distribution<int> d(0, n);
  return d(rng_);
}

// ---------------------------------------------------------------- clocks

int World::wallHour() const {
  if (wallFixed_) return wallHour_;
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return tm.tm_hour;
}

int World::wallMinute() const {
  if (wallFixed_) return wallMinute_;
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return tm.tm_min;
}

void World::setWallClock(int hour, int minute) {
  wallFixed_ = true;
  wallHour_ = hour;
  wallMinute_ = minute;
}

double World::clockMs() const {
  if (frameClock_) return static_cast<double>(frame_) * 1000.0 / kFramesPerSecond;
  return steadyMs() - startMs_;
}

double World::millis() const { return clockMs() - waitedMs_; }

// ---------------------------------------------------------------- input

void World::pressAt(double x, double y) { input_.push_back({InputEvent::Kind::Press, x, y}); }
void World::releaseAt(double x, double y) { input_.push_back({InputEvent::Kind::Release, x, y}); }
void World::moveTo(double x, double y) { input_.push_back({InputEvent::Kind::Move, x, y}); }
void World::keyPress(const KeyEvent& key) { keys_.push_back(key); }

void World::warn(const std::string& message) {
  if (std::find(warned_.begin(), warned_.end(), message) != warned_.end()) return;
  warned_.push_back(message);
  std::cerr << "korvane: " << message << "\n";
}

// ---------------------------------------------------------------- the frame

void World::frame() {
  ++frame_;
  resumed_ = false;
  if (ended_ || !scene_) return;
  bool skip = false;
  auto phase = [&](auto&& f) {
    if (skip) return;
    dispatch(f);
    if (changing()) {
      applyPending();
      skip = true;
    }
  };

  // 1. Timers that run out: first every running timer counts down one frame, then the handlers
  // of those that reached 0 run, actor by actor in creation order and timer 0 first. A timer set
  // again before its turn (by any handler of this phase) has been restarted and waits.
  {
    struct RunOut {
      Actor* actor;
      int k;
      unsigned sets;
    };
    std::vector<RunOut> runOut;
    for (auto& a : actors_) {
      if (a->dead_) continue;
      for (int k = 0; k < kTimerCount; ++k) {
        int& t = a->timers_[static_cast<std::size_t>(k)];
        if (t > 0 && --t == 0) runOut.push_back({a.get(), k, a->timerSets_[static_cast<std::size_t>(k)]});
      }
    }
    for (const RunOut& r : runOut) {
      if (r.actor->dead_ || r.actor->timerSets_[static_cast<std::size_t>(r.k)] != r.sets) continue;
      r.actor->onTimer(r.k);
      if (changing()) break;
    }
    purge();
    if (changing()) {
      applyPending();
      skip = true;
    }
  }
  // 2. Key presses.
  std::deque<KeyEvent> keys;
  keys.swap(keys_);
  for (const KeyEvent& k : keys) phase([&k](Actor& a) { a.onKey(k); });
  // 3. Taps, releases and holds.
  std::deque<InputEvent> input;
  input.swap(input_);
  for (const InputEvent& e : input) {
    if (skip) break;
    pointerX_ = e.x;
    pointerY_ = e.y;
    if (e.kind == InputEvent::Kind::Press) {
      buttonDown_ = true;
      phase([&e](Actor& a) {
        if (a.covers(e.x, e.y)) a.onTap();
      });
    } else if (e.kind == InputEvent::Kind::Release) {
      buttonDown_ = false;
      phase([&e](Actor& a) {
        if (a.covers(e.x, e.y)) a.onRelease();
      });
    }
  }
  if (buttonDown_) {
    double px = pointerX_, py = pointerY_;
    phase([px, py](Actor& a) {
      if (a.covers(px, py)) a.onHold();
    });
  }
  // 4. Every-frame work.
  phase([](Actor& a) { a.onStep(); });
  // 5. Movement by speed and direction.
  if (!skip)
    for (auto& a : actors_) {
      if (a->speed == 0) continue;
      double r = a->direction * kPi / 180.0;
      a->x += a->speed * std::cos(r);
      a->y -= a->speed * std::sin(r);
    }
  // 6. Drawing by depth, deeper first; equal depths in creation order. A scene that came back
  // from under a visit in this frame shows the frame it was kept with.
  if (resumed_) {
    if (changing()) applyPending();
    return;
  }
  list_.reset(sceneWidth(), sceneHeight());
  if (!backdrop_.empty()) {
    list_.backdrop = pictures_.find(backdrop_);
    list_.backdropXScale = backdropXScale_;
    list_.backdropYScale = backdropYScale_;
  }
  std::vector<Actor*> order;
  order.reserve(actors_.size());
  for (auto& a : actors_)
    if (!a->dead_ && a->visible) order.push_back(a.get());
  std::stable_sort(order.begin(), order.end(), [](Actor* a, Actor* b) { return a->depth > b->depth; });
  for (Actor* a : order) {
    if (changing()) break;
    if (!a->dead_) a->onDraw();
  }
  purge();
  if (services_.ads) services_.ads->drawOverlay(list_);
  if (changing()) applyPending();
}

}  // namespace korvane
