// The mixer's player: the game's sounds on a machine with audio, silence without it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "core/level_frame.h"
#include "platform/sound.h"

namespace korvane {
namespace {

// SDL's audio driver for one test, put back afterwards.
class AudioDriver {
 public:
  explicit AudioDriver(const char* name) {
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old, had_ = true;
    setenv("SDL_AUDIODRIVER", name, 1);
  }
  ~AudioDriver() {
    if (had_)
      setenv("SDL_AUDIODRIVER", old_.c_str(), 1);
    else
      unsetenv("SDL_AUDIODRIVER");
  }

 private:
  std::string old_;
  bool had_ = false;
};

TEST(MixerSound, AMachineWithoutAudioRunsSilently) {
  AudioDriver none("no-such-audio-driver");
  MixerSound s(std::string(KORVANE_CONTENT_DIR) + "/sounds");
  EXPECT_FALSE(s.audible());
  s.play(sound::kDoor);  // nothing, and no fault
  EXPECT_FALSE(SDL_WasInit(SDL_INIT_AUDIO)) << "the audio it could not start is not left half open";
}

TEST(MixerSound, LoadsEverySoundTheGameNames) {
  AudioDriver dummy("dummy");
  MixerSound s(std::string(KORVANE_CONTENT_DIR) + "/sounds");
  if (!s.audible()) GTEST_SKIP() << "SDL has no dummy audio driver here";
  for (const char* name : {sound::kKey, sound::kButton, sound::kWrong, sound::kRight, sound::kDoor, sound::kSafe,
                           sound::kPraise, sound::kSolved, sound::kTile, sound::kSwitch, sound::kPlace,
                           sound::kUnmute}) {
    EXPECT_TRUE(s.has(name)) << name;
    s.play(name);  // returns at once, the sound plays on its own channel
  }
  for (const char* name : sound::kBulbNotes) EXPECT_TRUE(s.has(name)) << name;
  s.play("no-such-sound");
}

}  // namespace
}  // namespace korvane
