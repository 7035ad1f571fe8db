#pragma once
// What the game asks of the machine beyond drawing and storing: banner ads, the web browser and
// short sounds.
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
  // False when no browser could be asked to open the page.
  virtual bool openUrl(const std::string& url) = 0;
};

// Short sound effects, named as the game names them ("key", "door", ...). play() never waits
// for the sound; a name the service does not know is simply not heard.
class SoundService {
 public:
  virtual ~SoundService() = default;
  virtual void play(const std::string& name) = 0;
};

// The sound of a machine without audio: nothing.
class SilentSound : public SoundService {
 public:
  void play(const std::string&) override {}
};

}  // namespace korvane
