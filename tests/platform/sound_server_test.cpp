#include <gtest/gtest.h>

#include <QFile>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/sound.h"
#include "pulse_server.h"

// The real sound service on a PulseAudio server of the test's own: what its
// sink's monitor records is what was heard, and the server's list of
// playback streams shows when the device is held.

namespace {

using namespace std::chrono_literals;
using platform::SND_ASYNC;
using platform::SND_FILENAME;
using sound_test::PulseServer;

constexpr int kRate = 22050;
constexpr int kWaitMs = 20000;

void put(QByteArray& bytes, std::uint32_t v, int size) {
  for (int i = 0; i < size; ++i) bytes.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A mono 16-bit recording made of parts, each of one constant value.
void writeWav(const QString& path, const std::vector<std::pair<std::int16_t, double>>& parts) {
  QByteArray pcm;
  for (const auto& [value, seconds] : parts)
    for (int i = 0; i < static_cast<int>(kRate * seconds); ++i) put(pcm, static_cast<std::uint16_t>(value), 2);
  QByteArray bytes("RIFF");
  put(bytes, static_cast<std::uint32_t>(36 + pcm.size()), 4);
  bytes += "WAVEfmt ";
  put(bytes, 16, 4);
  put(bytes, 1, 2);
  put(bytes, 1, 2);
  put(bytes, kRate, 4);
  put(bytes, kRate * 2, 4);
  put(bytes, 2, 2);
  put(bytes, 16, 2);
  bytes += "data";
  put(bytes, static_cast<std::uint32_t>(pcm.size()), 4);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes + pcm);
}

// stderr goes to a file while it exists.
class StderrToFile {
 public:
  explicit StderrToFile(const QString& path) : saved_(::dup(2)) {
    std::fflush(stderr);
    const int fd = ::open(path.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(fd, 2);
    ::close(fd);
  }
  ~StderrToFile() {
    std::fflush(stderr);
    ::dup2(saved_, 2);
    ::close(saved_);
  }

 private:
  int saved_;
};

int linesOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? static_cast<int>(file.readAll().count('\n')) : -1;
}

class SoundServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(PulseServer::available()) << "pulseaudio, pactl and parecord (Debian: pulseaudio, pulseaudio-utils)";
    qunsetenv("SDL_AUDIODRIVER");
  }
  void TearDown() override {
    service.reset();
    server.end(SIGKILL);
  }

  void makeService(std::chrono::milliseconds letGoAfter) { service = platform::makeSdlSoundService(letGoAfter); }

  // A sound of `seconds` of one value, played; its result.
  int play(std::int16_t value, double seconds = 0.3) {
    const QString path = server.path(QString("sound%1.WAV").arg(value));
    writeWav(path, {{value, seconds}});
    return service->playSound(path.toLocal8Bit().constData(), SND_FILENAME | SND_ASYNC);
  }

  // Whether a sound of `value` has been recorded whole, `seconds` long
  // (within the few samples the server's resampling blurs at its edges).
  ::testing::AssertionResult heardWhole(std::int16_t value, double seconds = 0.3) {
    const int whole = static_cast<int>(kRate * seconds) - kRate / 100;
    if (PulseServer::waitUntil([&] { return server.samplesOf(value) >= whole; }, kWaitMs))
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << server.samplesOf(value) << " samples of " << value << " heard, of "
                                         << static_cast<int>(kRate * seconds);
  }

  std::size_t streams() { return server.streams().value_or(std::vector<int>(99)).size(); }

  PulseServer server;
  std::unique_ptr<platform::SoundService> service;
};

TEST_F(SoundServerTest, AServerThatComesAfterTheFirstSoundsIsFoundAtTheNextOne) {
  makeService(60s);
  const QString errors = server.path("stderr.txt");
  std::vector<int> linesAfter;
  {
    StderrToFile toFile(errors);
    for (int call = 0; call < 10; ++call) {
      EXPECT_EQ(play(1000), 0);
      linesAfter.push_back(linesOf(errors));
    }
  }
  // Told at the first try; ten tries tell no more.
  EXPECT_GE(linesAfter.front(), 1);
  EXPECT_EQ(linesAfter.back(), linesAfter.front());

  ASSERT_TRUE(server.start()) << server.log().toStdString();
  EXPECT_NE(play(6000), 0);
  EXPECT_TRUE(heardWhole(6000));
}

struct RestartCase {
  const char* name;
  int signal;
};
void PrintTo(const RestartCase& c, std::ostream* os) { *os << c.name; }

class SoundServerRestartTest : public SoundServerTest, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(SoundServerRestartTest, AServerStartedAgainIsFoundAtTheNextSound) {
  ASSERT_TRUE(server.start()) << server.log().toStdString();
  makeService(60s);
  EXPECT_NE(play(3000), 0);
  EXPECT_TRUE(heardWhole(3000));

  server.end(GetParam().signal);
  ASSERT_TRUE(server.start()) << server.log().toStdString();
  EXPECT_NE(play(6000), 0);
  EXPECT_TRUE(heardWhole(6000));
  EXPECT_NE(play(9000), 0);
  EXPECT_TRUE(heardWhole(9000));
}

INSTANTIATE_TEST_SUITE_P(Signals, SoundServerRestartTest,
                         ::testing::Values(RestartCase{"Terminated", SIGTERM}, RestartCase{"Killed", SIGKILL}),
                         [](const ::testing::TestParamInfo<RestartCase>& param) { return std::string(param.param.name); });

TEST_F(SoundServerTest, TheDeviceIsHeldWhileSoundsComeAndLetGoWhenTheyStop) {
  ASSERT_TRUE(server.start()) << server.log().toStdString();
  makeService(platform::kLetSoundDeviceGoAfter);

  // Sounds a second apart, closer than automatic calling's fastest, play
  // on one stream.
  std::vector<int> held;
  for (const std::int16_t value : {std::int16_t{2000}, std::int16_t{4000}, std::int16_t{6000}}) {
    EXPECT_NE(play(value, 0.5), 0);
    EXPECT_TRUE(heardWhole(value, 0.5));
    const auto now = server.streams();
    ASSERT_TRUE(now && now->size() == 1u);
    held.push_back(now->front());
    PulseServer::waitUntil([] { return false; }, 500);  // the rest of the second
  }
  EXPECT_EQ(held, std::vector<int>(3, held.front()));

  // Quiet: the stream goes, and a stop call does not bring it back.
  EXPECT_TRUE(PulseServer::waitUntil([&] { return streams() == 0; }, kWaitMs));
  EXPECT_NE(service->playSound(nullptr, 0), 0);
  EXPECT_EQ(streams(), 0u);

  // The next sound opens it again, and is heard from its first samples.
  const QString path = server.path("again.WAV");
  writeWav(path, {{-7000, 0.1}, {7000, 0.3}});
  EXPECT_NE(service->playSound(path.toLocal8Bit().constData(), SND_FILENAME | SND_ASYNC), 0);
  EXPECT_TRUE(heardWhole(7000));
  EXPECT_TRUE(heardWhole(-7000, 0.1));
  EXPECT_EQ(streams(), 1u);
}

}  // namespace
