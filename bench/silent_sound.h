#pragma once

#include "platform/sound.h"

namespace bench {

// A sound service that plays nothing, so no audio device is opened.
class SilentSound : public platform::SoundService {
 public:
  int playSound(const char*, unsigned) override { return 0; }
};

}  // namespace bench
