/*
 * Swaps in a Recorder as the global sound service for as long as a RecordingSound lives, appending
 * each call's path and flags to a vector that both share, and puts the previous service back on
 * destruction.
 */
#include "recording_sound.h"

namespace testing_support {
namespace {

class Recorder : public platform::SoundService {
 public:
  explicit Recorder(std::shared_ptr<std::vector<SoundCall>> calls) : calls_(std::move(calls)) {}
  int playSound(const char* sound, unsigned flags) override {
    // A null path, a stop call, is stored as an empty string.
    calls_->push_back({sound ? sound : "", flags});
    return 1;
  }

 private:
  std::shared_ptr<std::vector<SoundCall>> calls_;
};

}  // namespace

RecordingSound::RecordingSound() : previous_(platform::setSoundService(std::make_unique<Recorder>(calls_))) {}

RecordingSound::~RecordingSound() { platform::setSoundService(std::move(previous_)); }

}  // namespace testing_support
