#pragma once

#include <SDL.h>

#include <QPointer>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

// The audio device the sounds go to, normally a stream on the desktop's
// sound server. It is opened for a sound and let go once the program has
// been quiet for a while, so a quiet program holds no stream and costs
// nothing. A device that was lost (the sound server ended) or could not be
// opened (the server was not there yet) is opened anew at the next sound.
// A failed try is told once on stderr until a device is found again.
//
// Everything runs on the user-interface thread; the let-go clock is a
// QTimer on it, and only runs while a QCoreApplication exists.
class SoundDevice {
 public:
  explicit SoundDevice(std::chrono::milliseconds letGoAfter);
  ~SoundDevice();
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;

  // What the sounds must be in to be played: mono 16-bit at the rate the
  // recordings are made in.
  static const SDL_AudioSpec& format();

  // Opens the device unless it is open; false when there is none. An open
  // device is let go after the quiet time unless a sound comes.
  bool open();
  // Whether the last try opened a device (it may have been let go since).
  bool found() const { return found_; }
  // Plays samples in format(), cutting off what is still playing; the device
  // must be open. The first sample of a newly opened device is kept: the
  // device runs only once the sound is queued.
  void play(std::span<const std::uint8_t> pcm);
  // Cuts off what is playing.
  void stop();
  // Whether samples of the last sound are still waiting to be played.
  bool playing() const;

 private:
  bool tryToOpen();
  // Closes the device and the audio subsystem, so the next try looks for
  // the audio drivers afresh.
  void letGo();
  void letGoAfter(std::chrono::milliseconds quiet);
  void letGoIfQuiet();
  // Closes the device, waiting for it a moment at most.
  void close();
  // Whether every close has ended; forgets those that have.
  bool closesEnded();
  void tell(const std::string& line);

  struct Closing;

  const std::chrono::milliseconds letGoAfter_;
  SDL_AudioDeviceID device_ = 0;
  bool initialised_ = false;
  bool triedOnce_ = false;
  bool found_ = false;
  // Whether the next try looks only at the drivers of sound servers, which
  // can come later or come back; a sound card that was not there at the
  // first try is not looked for again (and ALSA's complaints about it are
  // not printed at every sound).
  bool serversOnly_ = false;
  // A failed try or a lost device has been told; cleared once a device opens.
  bool told_ = false;
  QPointer<QTimer> letGoTimer_;
  // Closes not ended within their moment, each on its own thread.
  std::vector<std::shared_ptr<Closing>> closing_;
};

}  // namespace platform
