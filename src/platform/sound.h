#pragma once

#include <memory>

namespace platform {

// Flags of PlaySoundA.
enum SoundFlags : unsigned {
  SND_ASYNC = 0x0001,      // return at once while the sound plays on
  SND_NODEFAULT = 0x0002,  // a missing file plays nothing instead of the default sound
  SND_FILENAME = 0x0004,   // the sound is a file path
};

// Plays a sound file: PlaySoundA(path, nullptr, SND_FILENAME | SND_ASYNC)
// returns at once and cuts off a sound still playing. A file that cannot be
// read plays a short default sound unless SND_NODEFAULT is given.
// PlaySoundA(nullptr, nullptr, 0) stops any sound. Without an audio device
// every call does nothing. The result is nonzero when a sound was started
// (or stopped).
int PlaySoundA(const char* sound, void* module, unsigned flags);

// What PlaySoundA hands its work to.
class SoundService {
 public:
  virtual ~SoundService() = default;
  virtual int playSound(const char* sound, unsigned flags) = 0;
};

// Replaces the sound service (the default plays through SDL's audio);
// returns the one it replaced.
std::unique_ptr<SoundService> setSoundService(std::unique_ptr<SoundService> service);

// The sound service over SDL's audio subsystem. The audio device is opened
// on first use, or earlier by warmUp().
std::unique_ptr<SoundService> makeSdlSoundService();
void warmUpSound();

}  // namespace platform
