#include "levels/interactions/flag_dials.h"

#include <cmath>

#include "core/level_book.h"
#include "core/level_frame.h"
#include "engine/world.h"

namespace korvane {

const char* const kFlagPictures[kFlagDigits] = {
    "sprFlagSouthAfrica", "sprFlagMauritius", "sprFlagFrance",    "sprFlagUzbekistan", "sprFlagZimbabwe",
    "sprFlagArgentina",   "sprFlagEgypt",     "sprFlagAustralia", "sprFlagJapan",      "sprFlagPeru",
};

int flagDigit(const std::string& picture) {
  for (int d = 0; d < kFlagDigits; ++d)
    if (picture == kFlagPictures[d]) return d;
  return 0;
}

namespace {

constexpr Colour kCyan{0x00, 0xFF, 0xFF, 255};

// Flag K of the four (1 to 4); the four types differ only in the save key they use.
template <int K>
class FlagDial : public Actor {
 public:
  void onCreate() override {
    double stored;
    {
      StoreGroup s(world().store());
      stored = s->readNumber(level15FlagKey(K), 0);
    }
    // Only a whole digit picks a flag; anything else keeps the picture the flag was made with.
    if (stored >= 0 && stored <= 9 && stored == std::floor(stored)) setPicture(kFlagPictures[static_cast<int>(stored)]);
  }

  void onTap() override {
    int next = (flagDigit(pictureName()) + 1) % kFlagDigits;
    setPicture(kFlagPictures[next]);
    playSound(world(), sound::kTile);
    StoreGroup s(world().store());
    s->writeNumber(level15FlagKey(K), next);
  }

  void onDraw() override {
    drawSelf();
    const PictureInfo* p = picture();
    double w = p ? p->width : 0, h = p ? p->height : 0;
    World& wd = world();
    wd.setFont("fontA18");
    wd.setColour(kCyan);
    // Centred across; the vertical alignment stays as the game-wide text style has it.
    wd.textStyle().halign = HAlign::Centre;
    wd.drawText(x + w + 30, y + h / 2, std::to_string(flagDigit(pictureName())));
  }
};

}  // namespace

void registerFlagDials(ActorTypes& types, LevelBook& levels) {
  for (int f = 1; f <= 4; ++f) levels.keep(15, level15FlagKey(f), kClearOnReset);
  types.add<FlagDial<1>>("objFlag1", kFlagPictures[0]);
  types.add<FlagDial<2>>("objFlag2", kFlagPictures[0]);
  types.add<FlagDial<3>>("objFlag3", kFlagPictures[0]);
  types.add<FlagDial<4>>("objFlag4", kFlagPictures[0]);
}

}  // namespace korvane
