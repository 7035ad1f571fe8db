#pragma once
// What the game asks of the machine beyond drawing and storing: banner ads and the web browser.
#include <string>

namespace korvane {

struct DisplayList;

// A banner-ad service. Positions are in the interface layer's pixels (on the desktop that layer
// is the scene itself). Slots are small whole numbers given out by addBanner.
class AdService {
 public:
  virtual ~AdService() = default;
  virtual void init(const std::string& adUnitId) = 0;
  // Adds a banner of a size kind (1 a strip, 2 a box) with its top-left corner at (x, y).
  virtual int addBanner(const std::string& adUnitId, int sizeKind, double x, double y) = 0;
  virtual double bannerWidth(int slot) const = 0;
  virtual double bannerHeight(int slot) const = 0;
  virtual void moveBanner(int slot, double x, double y) = 0;
  virtual void removeBanner(int slot) = 0;
  virtual void hideAd(int slot) = 0;
  virtual double displayHeight() const = 0;
  virtual double interfaceHeight() const = 0;
  // The banners that are showing, drawn above the scene.
  virtual void drawOverlay(DisplayList& list) const = 0;
};

class Browser {
 public:
  virtual ~Browser() = default;
  virtual void openUrl(const std::string& url) = 0;
};

}  // namespace korvane
