#pragma once
// The game's sounds on the machine: SDL2_mixer playing the WAV files of content/sounds, and the
// headless stand-in that only remembers what was asked.
#include <map>
#include <string>
#include <vector>

#include "engine/services.h"

struct Mix_Chunk;

namespace korvane {

// Plays each sound on a free mixer channel and returns at once. When the machine has no audio
// device (or the folder no sounds) it stays silent and says nothing, not even through ALSA.
class MixerSound : public SoundService {
 public:
  explicit MixerSound(const std::string& folder);
  ~MixerSound() override;
  MixerSound(const MixerSound&) = delete;
  MixerSound& operator=(const MixerSound&) = delete;
  void play(const std::string& name) override;
  bool audible() const { return open_; }
  bool has(const std::string& name) const { return chunks_.count(name) != 0; }

 private:
  void open();
  std::string folder_;
  bool tried_ = false;  // the audio was asked for (at once on the desktop, at the first sound in the browser)
  bool open_ = false;
  bool startedAudio_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;
};

// Headless runs and tests: nothing is heard; the names asked for are kept in order.
class RecordingSound : public SoundService {
 public:
  void play(const std::string& name) override { played.push_back(name); }
  std::vector<std::string> played;
};

}  // namespace korvane
