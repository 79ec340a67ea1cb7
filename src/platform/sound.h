#pragma once

#include <chrono>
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
// (or stopped, where there is a device to stop it on).
int PlaySoundA(const char* sound, void* module, unsigned flags);

// What PlaySoundA hands its work to.
class SoundService {
 public:
  virtual ~SoundService() = default;
  virtual int playSound(const char* sound, unsigned flags) = 0;
  // Gets ready to play, so the first sound comes at once.
  virtual void warmUp() {}
};

// Replaces the sound service (the default plays through SDL's audio);
// returns the one it replaced.
std::unique_ptr<SoundService> setSoundService(std::unique_ptr<SoundService> service);

// The sound service over SDL's audio subsystem. The audio device is opened
// for a sound (or by warmUpSound()) and let go once nothing has played for
// `letGoAfter`; it is opened anew when it was lost or could not be opened.
//
// Five seconds: automatic calling, every 2 seconds at its fastest with
// sounds of about a second, keeps the device open with seconds to spare; a
// sound server suspends its own idle output after about as long.
inline constexpr std::chrono::milliseconds kLetSoundDeviceGoAfter{5000};
std::unique_ptr<SoundService> makeSdlSoundService(std::chrono::milliseconds letGoAfter = kLetSoundDeviceGoAfter);
void warmUpSound();

}  // namespace platform
