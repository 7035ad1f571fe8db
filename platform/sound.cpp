#include "platform/sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>

#if defined(__linux__) && !defined(__ANDROID__)
#include <dlfcn.h>
#endif

namespace korvane {

namespace {

#if defined(__linux__) && !defined(__ANDROID__)
// On a machine without a sound card ALSA's library, which SDL may try, writes its complaints
// (a line for each card and plugin it cannot find) to standard error. While the audio opens its
// messages go nowhere; the library is asked for by name, as SDL itself loads it, so that the game
// needs no ALSA at build time and still runs where there is none.
class QuietAlsa {
 public:
  QuietAlsa() {
    lib_ = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (lib_) set_ = reinterpret_cast<SetHandler>(dlsym(lib_, "snd_lib_error_set_handler"));
    if (set_) set_(&ignore);
  }
  ~QuietAlsa() {
    if (set_) set_(nullptr);  // ALSA's own handler again
    if (lib_) dlclose(lib_);
  }
  QuietAlsa(const QuietAlsa&) = delete;
  QuietAlsa& operator=(const QuietAlsa&) = delete;

 private:
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  static void ignore(const char*, int, const char*, int, const char*, ...) {}
  void* lib_ = nullptr;
  SetHandler set_ = nullptr;
};
#else
struct QuietAlsa {};
#endif

}  // namespace

MixerSound::MixerSound(const std::string& folder) : folder_(folder) {
#ifndef __EMSCRIPTEN__
  open();
#endif
}

// In the browser the audio opens with the first sound, which follows the player's first tap: a
// page may start sound only after one, and the first frame comes sooner without it.
void MixerSound::open() {
  tried_ = true;
  [[maybe_unused]] QuietAlsa quiet;
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;  // no audio here: the game runs silent
    startedAudio_ = true;
  }
  if (Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 512) != 0) return;
  Mix_AllocateChannels(8);
  open_ = true;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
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
  if (!tried_) open();
  if (!open_) return;
  auto it = chunks_.find(name);
  if (it == chunks_.end()) return;
  // With every channel busy the sound is left out rather than waited for.
  Mix_PlayChannel(-1, it->second, 0);
}

}  // namespace korvane
