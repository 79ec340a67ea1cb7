#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "sound.h"
#include "wav_file.h"

namespace platform {
namespace {

// The device format: what the recordings are made in, so most play as they are.
constexpr int kRate = 22050;

std::vector<Uint8> toDeviceFormat(const SDL_AudioSpec& source, const Uint8* data, Uint32 length,
                                  const SDL_AudioSpec& device) {
  SDL_AudioCVT cvt;
  const int needed =
      SDL_BuildAudioCVT(&cvt, source.format, source.channels, source.freq, device.format, device.channels, device.freq);
  if (needed < 0) return {};
  if (needed == 0) return std::vector<Uint8>(data, data + length);
  std::vector<Uint8> buffer(static_cast<size_t>(length) * static_cast<size_t>(cvt.len_mult));
  std::memcpy(buffer.data(), data, length);
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(length);
  if (SDL_ConvertAudio(&cvt) != 0) return {};
  buffer.resize(static_cast<size_t>(cvt.len_cvt));
  return buffer;
}

// A short, soft two-note chime for a sound file that cannot be played.
std::vector<Uint8> defaultSound() {
  const int samples = kRate / 4;
  std::vector<Sint16> pcm(static_cast<size_t>(samples));
  for (int i = 0; i < samples; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double frequency = i < samples / 2 ? 660.0 : 880.0;
    const double envelope = std::sin(M_PI * static_cast<double>(i % (samples / 2)) / (samples / 2));
    pcm[static_cast<size_t>(i)] = static_cast<Sint16>(6000.0 * envelope * std::sin(2.0 * M_PI * frequency * t));
  }
  const auto* bytes = reinterpret_cast<const Uint8*>(pcm.data());
  return std::vector<Uint8>(bytes, bytes + pcm.size() * sizeof(Sint16));
}

class SdlSoundService : public SoundService {
 public:
  ~SdlSoundService() override {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  int playSound(const char* sound, unsigned flags) override {
    if (!open()) return 0;
    if (sound == nullptr) {
      SDL_ClearQueuedAudio(device_);
      return 1;
    }
    std::vector<Uint8> pcm = (flags & SND_FILENAME) ? load(sound) : std::vector<Uint8>{};
    if (pcm.empty()) {
      if (flags & SND_NODEFAULT) return 0;
      pcm = defaultSound();
    }
    SDL_LockAudioDevice(device_);
    SDL_ClearQueuedAudio(device_);
    SDL_QueueAudio(device_, pcm.data(), static_cast<Uint32>(pcm.size()));
    SDL_UnlockAudioDevice(device_);
    if (!(flags & SND_ASYNC))
      while (SDL_GetQueuedAudioSize(device_) > 0) SDL_Delay(10);
    return 1;
  }

 private:
  bool open() {
    if (tried_) return device_ != 0;
    tried_ = true;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    initialised_ = true;
    SDL_AudioSpec wanted{};
    wanted.freq = kRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &spec_, 0);
    if (device_ == 0) return false;
    SDL_PauseAudioDevice(device_, 0);
    return true;
  }

  std::vector<Uint8> load(const char* path) const {
    // The file is checked before it is loaded, so no call is held up by it;
    // the loader then reads the same open file.
    OpenFile file = openSoundFile(path);
    if (!file) return {};
    SDL_RWops* source = SDL_RWFromFP(file.get(), SDL_TRUE);
    if (source == nullptr) return {};
    file.release();
    SDL_AudioSpec fileSpec{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(source, 1, &fileSpec, &data, &length) == nullptr) return {};
    std::vector<Uint8> pcm = toDeviceFormat(fileSpec, data, length, spec_);
    SDL_FreeWAV(data);
    return pcm;
  }

  bool tried_ = false;
  bool initialised_ = false;
  SDL_AudioDeviceID device_ = 0;
  SDL_AudioSpec spec_{};
};

}  // namespace

std::unique_ptr<SoundService> makeSdlSoundService() { return std::make_unique<SdlSoundService>(); }

}  // namespace platform
