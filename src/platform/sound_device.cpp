#include "sound_device.h"

#include <QCoreApplication>
#include <QThread>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>

namespace platform {
namespace {

// The drivers of sound servers, in SDL's own order of preference.
constexpr const char* kServerDrivers = "pulseaudio,pipewire";

bool isServerDriver(const char* driver) {
  return driver != nullptr && (std::strcmp(driver, "pulseaudio") == 0 || std::strcmp(driver, "pipewire") == 0);
}

SDL_AudioSpec wantedFormat() {
  SDL_AudioSpec wanted{};
  wanted.freq = 22050;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = 1024;
  return wanted;
}

std::chrono::milliseconds durationOf(std::size_t bytes) {
  const SDL_AudioSpec& played = SoundDevice::format();
  const auto bytesPerSecond =
      static_cast<std::size_t>(played.freq) * played.channels * (SDL_AUDIO_BITSIZE(played.format) / 8);
  return std::chrono::milliseconds(bytes * 1000 / bytesPerSecond);
}

// How long the user interface waits for a device to close. SDL's PulseAudio
// driver closes a device once its thread has heard from the server, which
// is within milliseconds, but some servers' sinks can leave it waiting for
// good; such a close goes on on its own thread.
constexpr std::chrono::milliseconds kCloseWait{200};

}  // namespace

struct SoundDevice::Closing {
  std::mutex mutex;
  std::condition_variable ended;
  bool done = false;
};

SoundDevice::SoundDevice(std::chrono::milliseconds letGoAfter) : letGoAfter_(letGoAfter) {}

SoundDevice::~SoundDevice() {
  delete letGoTimer_.data();
  letGo();
}

const SDL_AudioSpec& SoundDevice::format() {
  static const SDL_AudioSpec wanted = wantedFormat();
  return wanted;
}

bool SoundDevice::open() {
  if (device_ != 0 && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED) {
    // The sound server went away under the stream; its driver's own
    // connection went with it, so the drivers are looked for afresh. A
    // card that was lost for a moment is looked for again as well.
    serversOnly_ = isServerDriver(SDL_GetCurrentAudioDriver());
    letGo();
    found_ = false;
    if (!told_) tell("quivlo-bingo: the sound device was lost; it is opened again for the next sound");
    told_ = true;
  }
  if (device_ != 0) return true;
  return tryToOpen();
}

bool SoundDevice::tryToOpen() {
  const bool first = !triedOnce_;
  triedOnce_ = true;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // A driver the user named in SDL_AUDIODRIVER is kept: a hint set here does
  // not override the environment.
  SDL_SetHint(SDL_HINT_AUDIODRIVER, serversOnly_ ? kServerDrivers : nullptr);
  // The subsystem may still be there, kept for a close going on.
  if (initialised_ || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    initialised_ = true;
    // Opened paused: it starts once the sound is queued, so the sound's
    // first samples are not preceded by whatever the driver plays first.
    SDL_AudioSpec obtained{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &format(), &obtained, 0);
  }
  found_ = device_ != 0;
  if (found_) {
    serversOnly_ = isServerDriver(SDL_GetCurrentAudioDriver());
    told_ = false;
    letGoAfter(letGoAfter_);
    return true;
  }
  const std::string reason = SDL_GetError();
  letGo();
  // Only a computer that had no device at its first try is left to its
  // sound servers; a card that worked before is tried again.
  if (first) serversOnly_ = true;
  if (!told_) {
    tell("quivlo-bingo: no sound device (" + reason + "); " +
         (first ? "the sounds are silent until a sound server is found"
                : "the sounds are silent until the sound server is back"));
  }
  told_ = true;
  return false;
}

void SoundDevice::play(std::span<const std::uint8_t> pcm) {
  if (device_ == 0) return;
  SDL_LockAudioDevice(device_);
  SDL_ClearQueuedAudio(device_);
  SDL_QueueAudio(device_, pcm.data(), static_cast<Uint32>(pcm.size()));
  SDL_UnlockAudioDevice(device_);
  SDL_PauseAudioDevice(device_, 0);
  letGoAfter(durationOf(pcm.size()) + letGoAfter_);
}

void SoundDevice::stop() {
  if (device_ == 0) return;
  SDL_ClearQueuedAudio(device_);
  letGoAfter(letGoAfter_);
}

bool SoundDevice::playing() const {
  return device_ != 0 && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_PLAYING && SDL_GetQueuedAudioSize(device_) > 0;
}

void SoundDevice::letGo() {
  if (letGoTimer_) letGoTimer_->stop();
  close();
  // The subsystem closes every device it has, so it waits for a close still
  // going on; it is kept for the next sound meanwhile.
  if (initialised_ && closesEnded()) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    initialised_ = false;
  }
}

void SoundDevice::close() {
  if (device_ == 0) return;
  auto closing = std::make_shared<Closing>();
  std::thread closer([closing, device = device_] {
    SDL_CloseAudioDevice(device);
    const std::lock_guard lock(closing->mutex);
    closing->done = true;
    closing->ended.notify_all();
  });
  device_ = 0;
  std::unique_lock lock(closing->mutex);
  if (closing->ended.wait_for(lock, kCloseWait, [&] { return closing->done; })) {
    lock.unlock();
    closer.join();
    return;
  }
  closer.detach();
  closing_.push_back(std::move(closing));
}

bool SoundDevice::closesEnded() {
  std::erase_if(closing_, [](const std::shared_ptr<Closing>& closing) {
    const std::lock_guard lock(closing->mutex);
    return closing->done;
  });
  return closing_.empty();
}

void SoundDevice::letGoAfter(std::chrono::milliseconds quiet) {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr || QThread::currentThread() != app->thread()) return;
  if (!letGoTimer_) {
    // A child of the application, so it goes with it; the device is then
    // closed by the destructor instead.
    letGoTimer_ = new QTimer(app);
    letGoTimer_->setSingleShot(true);
    QObject::connect(letGoTimer_.data(), &QTimer::timeout, [this] { letGoIfQuiet(); });
  }
  letGoTimer_->start(quiet);
}

void SoundDevice::letGoIfQuiet() {
  // A sound held up on its way (a busy machine) is let play to its end; and
  // while an earlier close is still going on, this device is kept, so at
  // most one close (and its stream) is ever left waiting.
  if (playing() || !closesEnded()) {
    letGoAfter(letGoAfter_);
    return;
  }
  letGo();
}

void SoundDevice::tell(const std::string& line) {
  std::fprintf(stderr, "%s\n", line.c_str());
  std::fflush(stderr);
}

}  // namespace platform
