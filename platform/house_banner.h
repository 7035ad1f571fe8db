#pragma once
// The banner-ad stand-in: no network, no SDK. It draws a clearly labelled house banner of the
// requested size kind above the scene (kind 1 a 320 x 50 strip, kind 2 a 300 x 250 box).
// A real ad SDK can replace it behind the same interface.
#include <string>
#include <vector>

#include "engine/services.h"

namespace korvane {

class HouseBanner : public AdService {
 public:
  struct Banner {
    int kind = 1;
    double x = 0, y = 0;
    bool live = false, hidden = false;
  };

  void init(const std::string& adUnitId) override;
  int addBanner(const std::string& adUnitId, int sizeKind, double x, double y) override;
  double bannerWidth(int slot) const override;
  double bannerHeight(int slot) const override;
  void moveBanner(int slot, double x, double y) override;
  void removeBanner(int slot) override;
  void hideAd(int slot) override;
  double displayHeight() const override { return kLayerHeight; }
  double interfaceHeight() const override { return kLayerHeight; }
  void drawOverlay(DisplayList& list) const override;

  bool initialised() const { return initialised_; }
  const std::string& adUnitId() const { return adUnit_; }
  // Banners that are added and not removed (hidden ones included).
  std::vector<Banner> liveBanners() const;

 private:
  const Banner* at(int slot) const;
  std::vector<Banner> slots_;
  std::string adUnit_;
  bool initialised_ = false;
  static constexpr double kLayerHeight = 600;  // on the desktop the layer is the 800 x 600 scene
};

}  // namespace korvane
