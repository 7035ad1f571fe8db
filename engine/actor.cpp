/*
 * Implements what actors share: picture, timers, set-up values, and the geometry that places and
 * hit-tests a picture, plus the table that finds actor types by name. The geometry works from the
 * reference point, scale and counterclockwise angle, in scene coordinates where y grows downward.
 */
#include "engine/actor.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "engine/picture.h"
#include "engine/world.h"

namespace korvane {

namespace {
constexpr double kPi = 3.14159265358979323846;
double rad(double deg) { return deg * kPi / 180.0; }
}  // namespace

const std::string& Actor::pictureName() const {
  // The function returns a reference, so the empty name has to outlive the call.
  static const std::string none;
  return picture_ ? picture_->name : none;
}

void Actor::setPicture(const std::string& name) {
  if (name.empty()) {
    picture_ = nullptr;
    return;
  }
  picture_ = world_->picture(name);
}

void Actor::setTimer(int k, int frames) {
  if (k >= 0 && k < kTimerCount) {
    timers_[static_cast<std::size_t>(k)] = frames;
    // Counted even when the new value equals the old one, since the countdown alone would not show
    // that it was set again.
    ++timerSets_[static_cast<std::size_t>(k)];
  }
}

int Actor::timer(int k) const {
  return (k >= 0 && k < kTimerCount) ? timers_[static_cast<std::size_t>(k)] : 0;
}

bool Actor::hasSetup(const std::string& name) const { return setup_.count(name) != 0; }

double Actor::setupNumber(const std::string& name, double fallback) const {
  auto it = setup_.find(name);
  if (it == setup_.end()) return fallback;
  // A value that is present but not a number also gives the fallback.
  if (it->second.isNumber) return it->second.number;
  return fallback;
}

std::string Actor::setupText(const std::string& name, const std::string& fallback) const {
  auto it = setup_.find(name);
  return it == setup_.end() ? fallback : it->second.text;
}

void Actor::moveTowards(double tx, double ty, double spd) {
  speed = spd;
  // The y difference is negated because y grows downward: a target straight above gives 90
  // degrees.
  direction = std::atan2(-(ty - y), tx - x) * 180.0 / kPi;
}

bool Actor::covers(double px, double py) const {
  // A zero scale would divide by zero below.
  if (!picture_ || xscale == 0 || yscale == 0) return false;
  double dx = px - x, dy = py - y;
  double a = rad(angle), c = std::cos(a), s = std::sin(a);
  // Undo the counterclockwise turn (y grows downward), then the scale.
  double lx = (dx * c - dy * s) / xscale + picture_->originX;
  double ly = (dx * s + dy * c) / yscale + picture_->originY;
  // The far edges are excluded: a picture 32 wide covers 0 up to, but not including, 32.
  return lx >= 0 && ly >= 0 && lx < picture_->width && ly < picture_->height;
}

void Actor::pictureCentre(double& cx, double& cy) const {
  if (!picture_) {
    cx = x;
    cy = y;
    return;
  }
  double lx = (picture_->width / 2 - picture_->originX) * xscale;
  double ly = (picture_->height / 2 - picture_->originY) * yscale;
  double a = rad(angle), c = std::cos(a), s = std::sin(a);
  // Turns the scaled offset counterclockwise: with lx 40, ly 0 and angle 90, the centre lies 40
  // above y.
  cx = x + lx * c + ly * s;
  cy = y - lx * s + ly * c;
}

void Actor::drawSelf() {
  if (picture_) world_->drawPicture(picture_, x, y, xscale, yscale, angle, alpha);
}

// Only sets the flag alive() reads; the object is not freed here.
void Actor::destroy() { dead_ = true; }

void ActorTypes::addInfo(ActorTypeInfo info) {
  if (types_.count(info.name)) throw std::logic_error("actor type registered twice: " + info.name);
  std::string key = info.name;
  types_[key] = std::move(info);
}

const SetupDecl* ActorTypeInfo::setup(const std::string& key) const {
  for (const SetupDecl& d : setups)
    if (d.name == key) return &d;
  return nullptr;
}

const ActorTypeInfo* ActorTypes::find(const std::string& name) const {
  auto it = types_.find(name);
  // Points into the map's own entry, which stays put when further types are added.
  return it == types_.end() ? nullptr : &it->second;
}

}  // namespace korvane
