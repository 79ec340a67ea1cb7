/*
 * Plays sounds on the SDL sound device: a WAV file is loaded from its open file, converted to the
 * device's format and queued, cutting off what played before. A file that cannot be used gives a
 * made-up two-note chime unless SND_NODEFAULT is set. Without SND_ASYNC the call looks every 10 ms
 * until the queue has run out.
 */
#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "sound.h"
#include "sound_device.h"
#include "wav_file.h"

namespace platform {
namespace {

std::vector<Uint8> toDeviceFormat(const SDL_AudioSpec& source, const Uint8* data, Uint32 length,
                                  const SDL_AudioSpec& device) {
  SDL_AudioCVT cvt;
  const int needed =
      SDL_BuildAudioCVT(&cvt, source.format, source.channels, source.freq, device.format, device.channels, device.freq);
  // A conversion SDL cannot make gives an empty result, which playSound treats like an unreadable
  // file.
  if (needed < 0) return {};
  if (needed == 0) return std::vector<Uint8>(data, data + length);
  // SDL converts in place, so the buffer is len_mult times the input to hold the largest result;
  // it is cut to len_cvt afterwards.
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
  const int rate = SoundDevice::format().freq;
  // A quarter second: at 22050 Hz that is 5512 samples, 2756 for each note.
  const int samples = rate / 4;
  std::vector<Sint16> pcm(static_cast<size_t>(samples));
  for (int i = 0; i < samples; ++i) {
    const double t = static_cast<double>(i) / rate;
    const double frequency = i < samples / 2 ? 660.0 : 880.0;
    // Half a sine wave over each note's own 2756 samples, so each note starts and ends at silence.
    const double envelope = std::sin(M_PI * static_cast<double>(i % (samples / 2)) / (samples / 2));
    pcm[static_cast<size_t>(i)] = static_cast<Sint16>(6000.0 * envelope * std::sin(2.0 * M_PI * frequency * t));
  }
  const auto* bytes = reinterpret_cast<const Uint8*>(pcm.data());
  return std::vector<Uint8>(bytes, bytes + pcm.size() * sizeof(Sint16));
}

class SdlSoundService : public SoundService {
 public:
  explicit SdlSoundService(std::chrono::milliseconds letGoAfter) : device_(letGoAfter) {}

  void warmUp() override { device_.open(); }

  int playSound(const char* sound, unsigned flags) override {
    if (sound == nullptr) {
      // Nothing plays while the device is let go, so none is opened for it.
      device_.stop();
      return device_.found() ? 1 : 0;
    }
    if (!device_.open()) return 0;
    std::vector<Uint8> pcm = (flags & SND_FILENAME) ? load(sound) : std::vector<Uint8>{};
    if (pcm.empty()) {
      if (flags & SND_NODEFAULT) return 0;
      pcm = defaultSound();
    }
    device_.play(pcm);
    if (!(flags & SND_ASYNC))
      while (device_.playing()) SDL_Delay(10);
    return 1;
  }

 private:
  std::vector<Uint8> load(const char* path) const {
    // The file is checked before it is loaded, so no call is held up by it;
    // the loader then reads the same open file.
    OpenFile file = openSoundFile(path);
    if (!file) return {};
    SDL_RWops* source = SDL_RWFromFP(file.get(), SDL_TRUE);
    if (source == nullptr) return {};
    // The SDL stream now closes the FILE itself, and SDL_LoadWAV_RW with 1 frees the stream, so
    // the handle lets go here to be closed only once.
    file.release();
    SDL_AudioSpec fileSpec{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(source, 1, &fileSpec, &data, &length) == nullptr) return {};
    std::vector<Uint8> pcm = toDeviceFormat(fileSpec, data, length, SoundDevice::format());
    SDL_FreeWAV(data);
    return pcm;
  }

  SoundDevice device_;
};

}  // namespace

std::unique_ptr<SoundService> makeSdlSoundService(std::chrono::milliseconds letGoAfter) {
  return std::make_unique<SdlSoundService>(letGoAfter);
}

}  // namespace platform
