/*
 * Works out channels, sample rate and length from the bytes of a sound file held in memory.
 * ReadAudioFileInfo calls ReadInfo, which picks the WAV or Ogg reader by the leading bytes, not by
 * the file's extension. The WAV reader walks the chunks from the front, while the Ogg reader needs
 * both the first page and the last. Errors are thrown without the file's name, which the outermost
 * function puts in front.
 */
#include "engine/audio/AudioFileInfo.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ios>
#include <string_view>
#include <string>
#include <vector>

namespace engine {
namespace {

// Both formats store numbers low byte first; building them bytewise works on any host and at any
// alignment. Bytes 44 AC (hex) give 0xAC44 = 44100.
std::uint32_t U16(const unsigned char* p) { return p[0] | (p[1] << 8); }
std::uint32_t U32(const unsigned char* p) { return U16(p) | (U16(p + 2) << 16); }
std::uint64_t U64(const unsigned char* p) { return U32(p) | (static_cast<std::uint64_t>(U32(p + 4)) << 32); }

// Returns fewer than `count` bytes near the end and none past it, so callers must check the size
// before indexing.
std::vector<unsigned char> ReadBytes(std::string_view in, std::streamoff offset, size_t count) {
  if (offset < 0 || static_cast<size_t>(offset) >= in.size()) return {};
  const std::string_view part = in.substr(static_cast<size_t>(offset), count);
  return {part.begin(), part.end()};
}

// RIFF/WAVE: a "fmt " chunk with the sample format, a "data" chunk with the samples.
AudioFileInfo ReadWav(std::string_view in, std::streamoff fileSize) {
  AudioFileInfo info;
  std::uint32_t byteRate = 0;
  // Skips "RIFF", the file size and "WAVE", which ReadInfo has already matched.
  std::streamoff offset = 12;
  while (offset + 8 <= fileSize) {
    auto header = ReadBytes(in, offset, 8);
    if (header.size() < 8) break;
    const std::uint32_t size = U32(&header[4]);
    if (std::memcmp(header.data(), "fmt ", 4) == 0) {
      auto fmt = ReadBytes(in, offset + 8, 16);
      if (fmt.size() < 16) throw AudioFileError("WAV format chunk is cut short");
      info.channels = static_cast<int>(U16(&fmt[2]));
      info.sampleRate = static_cast<int>(U32(&fmt[4]));
      byteRate = U32(&fmt[8]);
    } else if (std::memcmp(header.data(), "data", 4) == 0) {
      // Also keeps the division below from dividing by zero.
      if (byteRate == 0 || info.channels == 0) throw AudioFileError("WAV data comes before a valid format chunk");
      const auto available = static_cast<std::uint64_t>(fileSize - offset - 8);
      // 352800 bytes at 176400 bytes per second last 2 seconds. The smaller value counts when the
      // chunk claims more bytes than the file holds.
      info.length = static_cast<double>(std::min<std::uint64_t>(size, available)) / byteRate;
      return info;
    }
    offset += 8 + size + (size & 1);
  }
  throw AudioFileError("WAV file has no sample data");
}

// Ogg Vorbis: the first page carries the identification header (channels,
// rate); the granule position of the last page is the number of samples.
AudioFileInfo ReadOggVorbis(std::string_view in, std::streamoff fileSize) {
  // Room for the page header (27), the longest segment table (255) and the 30-byte identification
  // packet.
  auto first = ReadBytes(in, 0, 27 + 255 + 30);
  if (first.size() < 28) throw AudioFileError("Ogg file is cut short");
  // Byte 26 counts the segment table's entries, one byte each; with one entry the packet starts at
  // 28.
  const size_t packet = 27 + first[26];
  if (first.size() < packet + 16 || first[packet] != 1 || std::memcmp(&first[packet + 1], "vorbis", 6) != 0)
    throw AudioFileError("Ogg file does not hold Vorbis audio");
  AudioFileInfo info;
  info.channels = first[packet + 11];
  info.sampleRate = static_cast<int>(U32(&first[packet + 12]));
  if (info.channels == 0 || info.sampleRate == 0) throw AudioFileError("Vorbis header has no channels or rate");

  // An Ogg page is at most 65307 bytes, so the last page's header lies within this tail.
  const std::streamoff tailSize = std::min<std::streamoff>(fileSize, 65536);
  auto tail = ReadBytes(in, fileSize - tailSize, static_cast<size_t>(tailSize));
  constexpr size_t kPageHeader = 27;
  // Searches backwards from the last spot where a whole header fits: a tail of 100 bytes is first
  // tested at 73.
  for (size_t i = tail.size() < kPageHeader ? 0 : tail.size() - kPageHeader + 1; i-- > 0;) {
    if (std::memcmp(&tail[i], "OggS", 4) != 0) continue;
    const std::uint64_t granule = U64(&tail[i + 6]);
    if (granule == ~std::uint64_t{0}) continue;  // a page on which no packet ends
    info.length = static_cast<double>(granule) / info.sampleRate;
    return info;
  }
  throw AudioFileError("Ogg file has no final page");
}

AudioFileInfo ReadInfo(std::string_view in) {
  const auto size = static_cast<std::streamoff>(in.size());
  auto magic = ReadBytes(in, 0, 12);
  if (magic.size() == 12 && std::memcmp(magic.data(), "RIFF", 4) == 0 && std::memcmp(&magic[8], "WAVE", 4) == 0)
    return ReadWav(in, size);
  if (magic.size() >= 4 && std::memcmp(magic.data(), "OggS", 4) == 0) return ReadOggVorbis(in, size);
  throw AudioFileError("not a WAV or Ogg Vorbis file");
}

}  // namespace

AudioFileInfo ReadAudioFileInfo(std::string_view bytes, std::string_view name) {
  try {
    return ReadInfo(bytes);
  } catch (const AudioFileError& e) {
    throw AudioFileError(std::string(name) + ": " + e.what());
  }
}

}  // namespace engine
