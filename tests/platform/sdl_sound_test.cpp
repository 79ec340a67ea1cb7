#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <SDL.h>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/sound.h"

// The real sound service, through SDL's "disk" audio driver, which writes
// what is played, in real time, as raw samples to a file.

namespace {

using platform::SND_ASYNC;
using platform::SND_FILENAME;
using platform::SND_NODEFAULT;

constexpr int kRate = 22050;

// A mono 16-bit WAV file holding `seconds` of one constant sample value.
void writeWav(const QString& path, std::int16_t value, double seconds) {
  const auto samples = static_cast<std::uint32_t>(kRate * seconds);
  const std::uint32_t dataBytes = samples * 2;
  QByteArray wav;
  auto put32 = [&wav](std::uint32_t v) { for (int i = 0; i < 4; ++i) wav.append(static_cast<char>((v >> (8 * i)) & 0xFF)); };
  auto put16 = [&wav](std::uint16_t v) { for (int i = 0; i < 2; ++i) wav.append(static_cast<char>((v >> (8 * i)) & 0xFF)); };
  wav.append("RIFF");
  put32(36 + dataBytes);
  wav.append("WAVEfmt ");
  put32(16);
  put16(1);
  put16(1);
  put32(kRate);
  put32(kRate * 2);
  put16(2);
  put16(16);
  wav.append("data");
  put32(dataBytes);
  for (std::uint32_t i = 0; i < samples; ++i) put16(static_cast<std::uint16_t>(value));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(wav);
}

struct Heard {
  int ofValue = 0;   // samples equal to the value looked for
  int nonSilent = 0;  // samples of any sound
};

class SdlSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    output = dir.filePath("played.raw");
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", output.toLocal8Bit());
    writeWav(dir.filePath("long.WAV"), 8000, 1.0);
    writeWav(dir.filePath("short.WAV"), -8000, 0.2);
    service = platform::makeSdlSoundService();
  }

  int play(const QString& name, unsigned flags) {
    const QByteArray path = name.isEmpty() ? QByteArray() : dir.filePath(name).toLocal8Bit();
    return service->playSound(name.isEmpty() ? nullptr : path.constData(), flags);
  }

  // Closes the device, so everything played is in the file, and counts it.
  Heard heard(std::int16_t value) {
    service.reset();
    QFile file(output);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray raw = file.readAll();
    Heard h;
    const auto* samples = reinterpret_cast<const std::int16_t*>(raw.constData());
    for (qsizetype i = 0; i < raw.size() / 2; ++i) {
      if (samples[i] == value) ++h.ofValue;
      if (samples[i] != 0) ++h.nonSilent;
    }
    return h;
  }

  QTemporaryDir dir;
  QString output;
  std::unique_ptr<platform::SoundService> service;
};

TEST_F(SdlSoundTest, APlayedFileReachesTheDeviceWhileTheCallReturnsAtOnce) {
  const auto before = SDL_GetTicks64();
  EXPECT_NE(play("short.WAV", SND_FILENAME | SND_ASYNC), 0);
  EXPECT_LT(SDL_GetTicks64() - before, 150u);
  SDL_Delay(400);
  EXPECT_NEAR(heard(-8000).ofValue, kRate / 5, kRate / 50);
}

TEST_F(SdlSoundTest, ALaterPlayCutsOffTheSoundBeforeIt) {
  play("long.WAV", SND_FILENAME | SND_ASYNC);
  SDL_Delay(100);
  play("short.WAV", SND_FILENAME | SND_ASYNC);
  SDL_Delay(400);
  const Heard h = heard(8000);
  EXPECT_LT(h.ofValue, kRate / 2);
  EXPECT_GT(h.nonSilent - h.ofValue, kRate / 6);  // the short sound played whole
}

TEST_F(SdlSoundTest, TheStopCallEndsTheSound) {
  play("long.WAV", SND_FILENAME | SND_ASYNC);
  SDL_Delay(100);
  EXPECT_NE(play("", 0), 0);
  SDL_Delay(300);
  EXPECT_LT(heard(8000).ofValue, kRate / 2);
}

TEST_F(SdlSoundTest, AMissingFilePlaysTheDefaultSoundUnlessToldNotTo) {
  EXPECT_EQ(play("missing.WAV", SND_FILENAME | SND_ASYNC | SND_NODEFAULT), 0);
  SDL_Delay(100);
  EXPECT_NE(play("missing.WAV", SND_FILENAME | SND_ASYNC), 0);
  SDL_Delay(400);
  EXPECT_GT(heard(0).nonSilent, kRate / 10);
}

TEST(SdlSoundNoDeviceTest, WithoutAnAudioDeviceEveryCallDoesNothing) {
  qputenv("SDL_AUDIODRIVER", "no-such-driver");
  auto service = platform::makeSdlSoundService();
  EXPECT_EQ(service->playSound("/nowhere/A.WAV", SND_FILENAME | SND_ASYNC), 0);
  EXPECT_EQ(service->playSound(nullptr, 0), 0);
}

}  // namespace
