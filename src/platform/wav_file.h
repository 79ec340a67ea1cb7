#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <span>

namespace platform {

// The bounds of a sound file the program plays. The recordings it makes are
// far inside them (22050 Hz, mono, 16-bit, about a second); a file beyond
// them would freeze the call that loads it, or hold more memory than the
// whole program, so it is not loaded at all.
constexpr std::uint64_t kMaxWavFileBytes = 10 * 1024 * 1024;
constexpr std::uint64_t kMaxWavSeconds = 30;
constexpr std::uint32_t kMinWavRate = 8000;
constexpr std::uint32_t kMaxWavRate = 192000;
constexpr std::uint16_t kMaxWavChannels = 2;

// What the header of a sound file says about loading it.
enum class WavHeader {
  WithinBounds,   // a WAV within the bounds above
  OutOfBounds,    // a WAV beyond them: not to be loaded
  NotUnderstood,  // no RIFF/WAVE header this check can follow: not to be loaded either
};

// Reads up to into.size() bytes of a file from offset; returns how many it read.
using ReadAt = std::function<std::size_t(std::uint64_t offset, std::span<std::uint8_t> into)>;

// Judges a file of fileSize bytes by its header, read through readAt in a few
// small pieces: the RIFF/WAVE header, then the chunk headers up to the first
// "fmt " and "data" chunks, and the start of the "fmt " chunk. The sound's
// bytes are never read. Its length is what the "data" chunk claims, whether
// or not the file holds that much, over the byte rate.
WavHeader checkWavHeader(std::uint64_t fileSize, const ReadAt& readAt);

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, FileCloser>;

// Opens a sound file for the WAV loader, positioned at its start: a regular
// RIFF/WAVE file whose header is WithinBounds. Null for a missing or
// unreadable file, one that is not a regular file (a folder or a pipe is
// neither read nor waited on), one beyond the bounds, and one whose header
// the check cannot follow: the loader takes more than plain RIFF/WAVE files,
// and none of those would pass the bounds unchecked.
OpenFile openSoundFile(const char* path);

}  // namespace platform
