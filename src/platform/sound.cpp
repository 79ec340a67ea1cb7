/*
 * Hands PlaySoundA and warmUpSound to one replaceable sound service, made over SDL at the first
 * call that finds none set; the module argument is ignored.
 */
#include "sound.h"

namespace platform {
namespace {

std::unique_ptr<SoundService>& current() {
  static std::unique_ptr<SoundService> service;
  return service;
}

SoundService& service() {
  auto& s = current();
  if (!s) s = makeSdlSoundService();
  return *s;
}

}  // namespace

int PlaySoundA(const char* sound, void* /*module*/, unsigned flags) { return service().playSound(sound, flags); }

std::unique_ptr<SoundService> setSoundService(std::unique_ptr<SoundService> replacement) {
  auto previous = std::move(current());
  current() = std::move(replacement);
  return previous;
}

void warmUpSound() { service().warmUp(); }

}  // namespace platform
