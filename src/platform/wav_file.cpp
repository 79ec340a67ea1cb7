#include "wav_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace platform {
namespace {

// The chunk walk gives up after this many chunks without reaching the sound;
// the WAV loader gives up on such a file as well.
constexpr int kMaxChunks = 10000;

std::uint32_t le32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

bool isId(const std::uint8_t* p, const char (&id)[5]) { return std::memcmp(p, id, 4) == 0; }

// The fields of a "fmt " chunk that bound the sound.
struct Format {
  std::uint16_t channels = 0;
  std::uint32_t rate = 0;
  std::uint32_t byteRate = 0;
  std::uint16_t bitsPerSample = 0;
};

// Bytes of the sound a second: the byte rate the chunk gives, or the one its
// rate, channels and sample size make when that is the smaller (a byte rate
// written too high must not pass a long sound as a short one). Zero when
// neither is known.
std::uint64_t bytesPerSecond(const Format& format) {
  const std::uint64_t made = std::uint64_t{format.rate} * format.channels * format.bitsPerSample / 8;
  if (format.byteRate == 0) return made;
  return made == 0 ? format.byteRate : std::min<std::uint64_t>(format.byteRate, made);
}

WavHeader judge(const Format& format, std::uint32_t dataBytes) {
  if (format.channels == 0 || format.channels > kMaxWavChannels) return WavHeader::OutOfBounds;
  if (format.rate < kMinWavRate || format.rate > kMaxWavRate) return WavHeader::OutOfBounds;
  const std::uint64_t perSecond = bytesPerSecond(format);
  if (perSecond == 0) return WavHeader::NotUnderstood;
  return dataBytes > kMaxWavSeconds * perSecond ? WavHeader::OutOfBounds : WavHeader::WithinBounds;
}

std::size_t readFully(int fd, std::uint64_t offset, std::span<std::uint8_t> into) {
  std::size_t done = 0;
  while (done < into.size()) {
    const ssize_t n = ::pread(fd, into.data() + done, into.size() - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  return done;
}

}  // namespace

WavHeader checkWavHeader(std::uint64_t fileSize, const ReadAt& readAt) {
  if (fileSize > kMaxWavFileBytes) return WavHeader::OutOfBounds;

  std::array<std::uint8_t, 12> riff{};
  if (readAt(0, riff) != riff.size() || !isId(&riff[0], "RIFF") || !isId(&riff[8], "WAVE"))
    return WavHeader::NotUnderstood;

  // Chunks follow one another from here, each padded to an even size; only
  // the first "fmt " chunk counts, and it must come before the sound.
  bool haveFormat = false;
  Format format;
  std::uint64_t offset = riff.size();
  for (int chunk = 0; chunk < kMaxChunks && offset < fileSize; ++chunk) {
    std::array<std::uint8_t, 8> header{};
    if (readAt(offset, header) != header.size()) return WavHeader::NotUnderstood;
    const std::uint32_t length = le32(&header[4]);
    const std::uint64_t body = offset + header.size();
    if (isId(&header[0], "data")) return haveFormat ? judge(format, length) : WavHeader::NotUnderstood;
    if (isId(&header[0], "fmt ") && !haveFormat) {
      // Format tag, channels, rate, byte rate, block align, bits per sample.
      std::array<std::uint8_t, 16> fields{};
      if (length < fields.size() || readAt(body, fields) != fields.size()) return WavHeader::NotUnderstood;
      haveFormat = true;
      format.channels = le16(&fields[2]);
      format.rate = le32(&fields[4]);
      format.byteRate = le32(&fields[8]);
      format.bitsPerSample = le16(&fields[14]);
    }
    offset = body + length + (length & 1u);
  }
  return WavHeader::NotUnderstood;
}

OpenFile openSoundFile(const char* path) {
  struct stat info {};
  if (::stat(path, &info) != 0 || !S_ISREG(info.st_mode)) return nullptr;
  // Not blocking, in case the path has turned into a pipe since; the open
  // file itself is what is checked and handed on.
  const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  OpenFile file(::fdopen(fd, "rb"));
  if (!file) {
    ::close(fd);
    return nullptr;
  }
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return nullptr;

  // The header is read a block at a time, so a walk over many small chunks
  // costs a few reads rather than one for each chunk.
  std::array<std::uint8_t, 4096> block{};
  std::uint64_t blockStart = 0;
  std::size_t blockLength = 0;
  const ReadAt readAt = [&](std::uint64_t offset, std::span<std::uint8_t> into) {
    if (offset < blockStart || offset + into.size() > blockStart + blockLength) {
      blockStart = offset;
      blockLength = readFully(fd, offset, block);
    }
    const std::size_t n = std::min<std::uint64_t>(into.size(), blockStart + blockLength - offset);
    std::memcpy(into.data(), block.data() + (offset - blockStart), n);
    return n;
  };
  if (checkWavHeader(static_cast<std::uint64_t>(info.st_size), readAt) != WavHeader::WithinBounds) return nullptr;
  return file;
}

}  // namespace platform
