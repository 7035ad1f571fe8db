#include "platform/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>

namespace korvane {

MixerSound::MixerSound(const std::string& folder) {
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;  // no audio here: the game runs silent
    startedAudio_ = true;
  }
  if (Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 512) != 0) return;
  Mix_AllocateChannels(8);
  open_ = true;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::filesystem::path& p = entry.path();
    if (p.extension() != ".wav") continue;
    if (Mix_Chunk* c = Mix_LoadWAV(p.string().c_str())) chunks_[p.stem().string()] = c;
  }
}

MixerSound::~MixerSound() {
  if (open_) {
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
  }
  if (startedAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerSound::play(const std::string& name) {
  if (!open_) return;
  auto it = chunks_.find(name);
  if (it == chunks_.end()) return;
  // With every channel busy the sound is left out rather than waited for.
  Mix_PlayChannel(-1, it->second, 0);
}

}  // namespace korvane
