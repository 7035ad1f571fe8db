/*
 * Keeps banners in a vector whose index is the slot number callers hold, and appends rectangles
 * and text for the visible ones to a display list. Slot numbers passed in are checked by at(), so
 * one that is out of range or removed changes nothing and measures 0. Removal frees a slot without
 * shrinking the vector, which keeps the other numbers valid; a removed number must be forgotten,
 * as a later add may hand it out again.
 */
#include "platform/house_banner.h"

#include "engine/display_list.h"

namespace korvane {

namespace {
double kindWidth(int kind) { return kind == 2 ? 300 : 320; }
double kindHeight(int kind) { return kind == 2 ? 250 : 50; }
}  // namespace

void HouseBanner::init(const std::string& adUnitId) {
  adUnit_ = adUnitId;
  initialised_ = true;
}

int HouseBanner::addBanner(const std::string&, int sizeKind, double x, double y) {
  Banner b;
  // A kind other than 2 becomes 1, so a request for kind 7 gives the 320 x 50 strip.
  b.kind = sizeKind == 2 ? 2 : 1;
  b.x = x;
  b.y = y;
  b.live = true;
  // The lowest free slot is taken first: with 0, 1 and 2 added and 1 removed, the next banner gets
  // 1.
  for (std::size_t i = 0; i < slots_.size(); ++i)
    if (!slots_[i].live) {
      slots_[i] = b;
      return static_cast<int>(i);
    }
  slots_.push_back(b);
  return static_cast<int>(slots_.size() - 1);
}

// The pointer leads into slots_, so it must not be kept across addBanner, which may move the
// vector's storage.
const HouseBanner::Banner* HouseBanner::at(int slot) const {
  if (slot < 0 || static_cast<std::size_t>(slot) >= slots_.size() || !slots_[static_cast<std::size_t>(slot)].live)
    return nullptr;
  return &slots_[static_cast<std::size_t>(slot)];
}

double HouseBanner::bannerWidth(int slot) const {
  const Banner* b = at(slot);
  return b ? kindWidth(b->kind) : 0;
}

double HouseBanner::bannerHeight(int slot) const {
  const Banner* b = at(slot);
  return b ? kindHeight(b->kind) : 0;
}

void HouseBanner::moveBanner(int slot, double x, double y) {
  if (at(slot)) {
    slots_[static_cast<std::size_t>(slot)].x = x;
    slots_[static_cast<std::size_t>(slot)].y = y;
  }
}

void HouseBanner::removeBanner(int slot) {
  if (at(slot)) slots_[static_cast<std::size_t>(slot)] = Banner{};
}

void HouseBanner::hideAd(int slot) {
  // A hidden banner stays live: it holds its slot and still reports its size, and only drawOverlay
  // passes over it.
  if (at(slot)) slots_[static_cast<std::size_t>(slot)].hidden = true;
}

std::vector<HouseBanner::Banner> HouseBanner::liveBanners() const {
  std::vector<Banner> out;
  for (const Banner& b : slots_)
    if (b.live) out.push_back(b);
  return out;
}

void HouseBanner::drawOverlay(DisplayList& list) const {
  for (const Banner& b : slots_) {
    if (!b.live || b.hidden) continue;
    double w = kindWidth(b.kind), h = kindHeight(b.kind);
    DrawCommand box;
    box.kind = DrawCommand::Kind::Rect;
    box.x = b.x;
    box.y = b.y;
    // For these rectangles x2 and y2 carry the width and height, not the opposite corner.
    box.x2 = w;
    box.y2 = h;
    box.colour = Colour::fromHex(0xF4EBD9);
    box.colour2 = Colour::fromHex(0x8D99AE);
    list.commands.push_back(box);
    DrawCommand tag = box;
    tag.x = b.x + 4;
    tag.y = b.y + 4;
    tag.x2 = 26;
    tag.y2 = 16;
    tag.colour = Colour::fromHex(0xC9A227);
    tag.colour2 = Colour::fromHex(0xC9A227);
    list.commands.push_back(tag);
    DrawCommand label;
    label.kind = DrawCommand::Kind::Text;
    label.style.font = "fontA12";
    label.style.colour = Colour::fromHex(0x2B2D42);
    label.colour = label.style.colour;
    label.style.halign = HAlign::Left;
    label.style.valign = VAlign::Middle;
    label.x = b.x + 6;
    label.y = b.y + 12;
    label.xscale = label.yscale = 0.7;
    label.text = "AD";
    list.commands.push_back(label);
    // The list holds its own copy of the "AD" label, so the same command is reused here, keeping
    // its font, colour and middle alignment.
    label.style.halign = HAlign::Centre;
    label.xscale = label.yscale = 1;
    label.x = b.x + w / 2;
    label.y = b.y + h / 2;
    label.text = b.kind == 2 ? "Korvane house ad#Your banner could be here" : "Korvane house ad";
    list.commands.push_back(label);
  }
}

}  // namespace korvane
