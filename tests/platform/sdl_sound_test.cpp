#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <SDL.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "platform/sound.h"
#include "platform/wav_file.h"

// The real sound service, through SDL's "disk" audio driver, which writes
// what is played, in real time, as raw samples to a file.

namespace {

using platform::SND_ASYNC;
using platform::SND_FILENAME;
using platform::SND_NODEFAULT;

constexpr int kRate = 22050;

void put32(QByteArray& bytes, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void put16(QByteArray& bytes, std::uint16_t v) {
  for (int i = 0; i < 2; ++i) bytes.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A chunk: its id, its length (that of the body unless told otherwise), the
// body and the pad byte that keeps the next chunk at an even offset.
QByteArray chunk(const char* id, const QByteArray& body, std::optional<std::uint32_t> length = {}) {
  QByteArray bytes(id, 4);
  put32(bytes, length.value_or(static_cast<std::uint32_t>(body.size())));
  bytes.append(body);
  if (body.size() % 2 != 0) bytes.append('\0');
  return bytes;
}

// A PCM "fmt " chunk; the byte rate is the one the other fields make unless told otherwise.
QByteArray fmtChunk(std::uint16_t channels, std::uint32_t rate, std::uint16_t bits = 16,
                    std::optional<std::uint32_t> byteRate = {}) {
  QByteArray body;
  put16(body, 1);
  put16(body, channels);
  put32(body, rate);
  put32(body, byteRate.value_or(rate * channels * bits / 8));
  put16(body, static_cast<std::uint16_t>(channels * bits / 8));
  put16(body, bits);
  return chunk("fmt ", body);
}

QByteArray riffWave(const QByteArray& chunks) {
  QByteArray bytes("RIFF");
  put32(bytes, static_cast<std::uint32_t>(4 + chunks.size()));
  return bytes + "WAVE" + chunks;
}

// How a test WAV file differs from the program's own recordings.
struct WavLayout {
  std::uint32_t rate = kRate;
  std::uint16_t channels = 1;
  std::optional<std::uint32_t> dataLength;  // what the data chunk claims, if not what it holds
  qint64 fileBytes = 0;                     // zeros after the chunks make the file this long
};

// A 16-bit WAV file holding `seconds` of one constant sample value.
void writeWav(const QString& path, std::int16_t value, double seconds, const WavLayout& layout = {}) {
  const auto samples = static_cast<std::uint32_t>(std::lround(layout.rate * seconds)) * layout.channels;
  QByteArray pcm;
  for (std::uint32_t i = 0; i < samples; ++i) put16(pcm, static_cast<std::uint16_t>(value));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(riffWave(fmtChunk(layout.channels, layout.rate) + chunk("data", pcm, layout.dataLength)));
  if (layout.fileBytes > 0) {
    ASSERT_TRUE(file.resize(layout.fileBytes));
  }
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

// A sound file the device is fed from: made at `path`; what is heard of
// its sample value, or the default sound when none is expected.
struct SoundFileCase {
  const char* name;
  std::function<void(const QString& path)> make;
  int fileSamples;  // 0: the default sound plays instead
};
void PrintTo(const SoundFileCase& c, std::ostream* os) { *os << c.name; }

constexpr std::int16_t kValue = 8000;  // louder than any sample of the default sound
constexpr double kSeconds = 0.4;
constexpr int kFileSamples = static_cast<int>(kRate * kSeconds);
constexpr qint64 kTenMegabytes = 10 * 1024 * 1024;
constexpr std::uint32_t kThirtySecondsOfData = 30 * kRate * 2;

class SdlSoundFileTest : public SdlSoundTest, public ::testing::WithParamInterface<SoundFileCase> {};

TEST_P(SdlSoundFileTest, TheDeviceHearsTheFileOrTheDefaultSound) {
  const QString path = dir.filePath("sound.WAV");
  GetParam().make(path);
  EXPECT_NE(play("sound.WAV", SND_FILENAME | SND_ASYNC), 0);
  SDL_Delay(650);
  const Heard h = heard(kValue);
  if (GetParam().fileSamples > 0) {
    EXPECT_NEAR(h.ofValue, GetParam().fileSamples, kRate / 50);
  } else {
    EXPECT_EQ(h.ofValue, 0);
    EXPECT_NEAR(h.nonSilent, kRate / 4, kRate / 50);  // the default sound, whole
  }
}

void writeSound(const QString& path, const WavLayout& layout) { writeWav(path, kValue, kSeconds, layout); }

QByteArray soundData() {
  QByteArray pcm;
  for (int i = 0; i < kFileSamples; ++i) put16(pcm, static_cast<std::uint16_t>(kValue));
  return pcm;
}

// A recording's chunks behind "WAVE" alone.
void writeWaveWithoutRiff(const QString& path) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(riffWave(fmtChunk(1, kRate) + chunk("data", soundData())).mid(8));
}

INSTANTIATE_TEST_SUITE_P(
    Files, SdlSoundFileTest,
    ::testing::Values(
        SoundFileCase{"ARecording", [](const QString& p) { writeSound(p, {}); }, kFileSamples},
        SoundFileCase{"CutShortOfAThirtySecondClaim",
                      [](const QString& p) { writeSound(p, {.dataLength = kThirtySecondsOfData}); }, kFileSamples},
        SoundFileCase{"TenMegabytes", [](const QString& p) { writeSound(p, {.fileBytes = kTenMegabytes}); },
                      kFileSamples},
        SoundFileCase{"OverTenMegabytes", [](const QString& p) { writeSound(p, {.fileBytes = kTenMegabytes + 1}); },
                      0},
        SoundFileCase{"ClaimingOverThirtySeconds",
                      [](const QString& p) { writeSound(p, {.dataLength = kThirtySecondsOfData + 2}); }, 0},
        SoundFileCase{"ClaimingNearlyFourGigabytes",
                      [](const QString& p) { writeSound(p, {.dataLength = 0xFFFFFFF0}); }, 0},
        SoundFileCase{"AtOneHertz", [](const QString& p) { writeWav(p, kValue, 2.0, {.rate = 1}); }, 0},
        SoundFileCase{"InThreeChannels", [](const QString& p) { writeSound(p, {.channels = 3}); }, 0},
        // The loader takes a bare WAVE form with no RIFF header; the check
        // cannot bound it, so it is not played.
        SoundFileCase{"WithoutItsRiffHeader", [](const QString& p) { writeWaveWithoutRiff(p); }, 0},
        SoundFileCase{"AFolder", [](const QString& p) { ASSERT_TRUE(QDir().mkdir(p)); }, 0},
        SoundFileCase{"APipeNoOneWritesTo",
                      [](const QString& p) { ASSERT_EQ(::mkfifo(p.toLocal8Bit().constData(), 0600), 0); }, 0}),
    [](const ::testing::TestParamInfo<SoundFileCase>& param) { return std::string(param.param.name); });

TEST_F(SdlSoundTest, AFileBeyondTheBoundsPlaysNothingWhenToldNotToDefault) {
  writeWav(dir.filePath("three.WAV"), kValue, kSeconds, {.channels = 3});
  EXPECT_EQ(play("three.WAV", SND_FILENAME | SND_ASYNC | SND_NODEFAULT), 0);
  SDL_Delay(300);
  EXPECT_EQ(heard(0).nonSilent, 0);
}

// The header check alone, over bytes in memory: what the walk over the
// chunks must get right, and where the bounds lie.
struct HeaderCase {
  const char* name;
  QByteArray file;
  platform::WavHeader expected;
};
void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }

class WavHeaderTest : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(WavHeaderTest, JudgesTheHeader) {
  const QByteArray& file = GetParam().file;
  const platform::ReadAt readAt = [&](std::uint64_t offset, std::span<std::uint8_t> into) -> std::size_t {
    if (offset >= static_cast<std::uint64_t>(file.size())) return 0;
    const auto n = std::min<std::uint64_t>(into.size(), static_cast<std::uint64_t>(file.size()) - offset);
    std::memcpy(into.data(), file.constData() + offset, n);
    return n;
  };
  EXPECT_EQ(platform::checkWavHeader(static_cast<std::uint64_t>(file.size()), readAt), GetParam().expected);
}

QByteArray wavOf(const QByteArray& fmt, std::uint32_t dataLength = 2) {
  return riffWave(fmt + chunk("data", QByteArray(2, '\0'), dataLength));
}

using platform::WavHeader;

INSTANTIATE_TEST_SUITE_P(
    Headers, WavHeaderTest,
    ::testing::Values(
        HeaderCase{"ARecording", wavOf(fmtChunk(1, 22050)), WavHeader::WithinBounds},
        HeaderCase{"LowestRate", wavOf(fmtChunk(2, 8000)), WavHeader::WithinBounds},
        HeaderCase{"BelowTheLowestRate", wavOf(fmtChunk(1, 7999)), WavHeader::OutOfBounds},
        HeaderCase{"HighestRate", wavOf(fmtChunk(2, 192000)), WavHeader::WithinBounds},
        HeaderCase{"AboveTheHighestRate", wavOf(fmtChunk(1, 192001)), WavHeader::OutOfBounds},
        HeaderCase{"NoChannels", wavOf(fmtChunk(0, 22050)), WavHeader::OutOfBounds},
        HeaderCase{"ThirtySeconds", wavOf(fmtChunk(1, 22050), kThirtySecondsOfData), WavHeader::WithinBounds},
        HeaderCase{"ThirtySecondsByTheFieldsWithNoByteRate",
                   wavOf(fmtChunk(1, 22050, 16, 0), kThirtySecondsOfData), WavHeader::WithinBounds},
        HeaderCase{"OverThirtySecondsByTheFieldsWithNoByteRate",
                   wavOf(fmtChunk(1, 22050, 16, 0), kThirtySecondsOfData + 2), WavHeader::OutOfBounds},
        HeaderCase{"OverThirtySecondsBehindAByteRateTooHigh",
                   wavOf(fmtChunk(1, 8000, 8, 0xFFFFFFFF), 30 * 8000 + 1), WavHeader::OutOfBounds},
        HeaderCase{"NoByteRateNorSampleSize", wavOf(fmtChunk(1, 22050, 0, 0)), WavHeader::NotUnderstood},
        HeaderCase{"AfterAnOddChunkAndItsPad",
                   riffWave(chunk("LIST", "abc") + fmtChunk(3, 22050) + chunk("data", "ab")), WavHeader::OutOfBounds},
        HeaderCase{"OverAChunkLongerThanTheFile", riffWave(chunk("LIST", "ab", 0xFFFFFFF0) + fmtChunk(3, 22050)),
                   WavHeader::NotUnderstood},
        HeaderCase{"SoundBeforeItsFormat", riffWave(chunk("data", "ab") + fmtChunk(3, 22050)), WavHeader::NotUnderstood},
        HeaderCase{"FormatTooShort", wavOf(chunk("fmt ", QByteArray(14, '\1'))), WavHeader::NotUnderstood},
        HeaderCase{"NoSound", riffWave(fmtChunk(3, 22050)), WavHeader::NotUnderstood},
        HeaderCase{"NotRiff", QByteArray("RIFX") + wavOf(fmtChunk(3, 22050)).mid(4), WavHeader::NotUnderstood}),
    [](const ::testing::TestParamInfo<HeaderCase>& param) { return std::string(param.param.name); });

TEST(SdlSoundNoDeviceTest, WithoutAnAudioDeviceEveryCallDoesNothing) {
  qputenv("SDL_AUDIODRIVER", "no-such-driver");
  auto service = platform::makeSdlSoundService();
  EXPECT_EQ(service->playSound("/nowhere/A.WAV", SND_FILENAME | SND_ASYNC), 0);
  EXPECT_EQ(service->playSound(nullptr, 0), 0);
}

}  // namespace
