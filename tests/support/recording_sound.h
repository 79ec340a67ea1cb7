#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/sound.h"

namespace testing_support {

// One call of PlaySoundA, as the sound service received it.
struct SoundCall {
  std::string sound;  // empty for a stop
  unsigned flags = 0;
  bool operator==(const SoundCall&) const = default;
};

// Stands in for the sound service while alive and records every call.
class RecordingSound {
 public:
  RecordingSound();
  ~RecordingSound();
  RecordingSound(const RecordingSound&) = delete;
  RecordingSound& operator=(const RecordingSound&) = delete;

  const std::vector<SoundCall>& calls() const { return *calls_; }
  void clear() { calls_->clear(); }

 private:
  std::shared_ptr<std::vector<SoundCall>> calls_ = std::make_shared<std::vector<SoundCall>>();
  std::unique_ptr<platform::SoundService> previous_;
};

}  // namespace testing_support
