// WAV writing and reading (RIFF, PCM 16-bit little-endian).
#include "tools/sound_gen/wav.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace soundgen {
namespace {

// Converts between float samples and WAV bytes, assembling and picking apart integers byte by byte
// so the result does not depend on the machine's byte order. WriteWav builds the whole file in
// memory and then puts it in place; ReadWav loads a whole file and walks its chunks until it meets
// the sample data. Both report failure by returning false, with a message if `error` is not null.
void PutU32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void PutU16(std::string& out, uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}
uint32_t GetU32(const std::string& s, size_t at) {
  uint32_t v = 0;
  // The unsigned cast stops bytes above 0x7F from being sign-extended into the higher bits.
  // Callers must check that four bytes are there.
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s[at + static_cast<size_t>(i)]);
  return v;
}
uint16_t GetU16(const std::string& s, size_t at) {
  return static_cast<uint16_t>(static_cast<unsigned char>(s[at]) | (static_cast<unsigned char>(s[at + 1]) << 8));
}

}  // namespace

bool WriteWav(const std::string& path, const std::vector<float>& samples, int sampleRate, std::string* error) {
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::string bytes;
  bytes.reserve(44 + dataBytes);
  bytes += "RIFF";
  // Counts everything after this field: 3 samples make 6 data bytes, 42 here and a 50-byte file.
  PutU32(bytes, 36 + dataBytes);
  bytes += "WAVEfmt ";
  PutU32(bytes, 16);
  PutU16(bytes, 1);  // PCM
  PutU16(bytes, 1);  // mono
  PutU32(bytes, static_cast<uint32_t>(sampleRate));
  PutU32(bytes, static_cast<uint32_t>(sampleRate) * 2);
  PutU16(bytes, 2);   // bytes per frame
  PutU16(bytes, 16);  // bits per sample
  bytes += "data";
  PutU32(bytes, dataBytes);
  for (float s : samples) {
    // Scaling by 32767 keeps both ends within 16 bits; ReadWav divides by 32768, so 1.0 comes back
    // slightly lower.
    long q = std::lround(std::clamp(s, -1.f, 1.f) * 32767.f);
    PutU16(bytes, static_cast<uint16_t>(static_cast<int16_t>(q)));
  }

  // Write beside the target and rename over it, so a reader never sees half a file.
  const std::string temp = path + ".tmp" + std::to_string(::getpid());
  {
    // The stream closes at the end of this block, before the rename.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      if (error) *error = "cannot write " + temp;
      std::remove(temp.c_str());
      return false;
    }
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    if (error) *error = "cannot rename " + temp + " to " + path + ": " + std::strerror(errno);
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

bool ReadWav(const std::string& path, WavData* out, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot open " + path;
    return false;
  }
  std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (s.size() < 12 || s.compare(0, 4, "RIFF") != 0 || s.compare(8, 4, "WAVE") != 0) {
    if (error) *error = path + " is not a RIFF WAVE file";
    return false;
  }
  bool haveFormat = false;
  int bits = 0;
  size_t at = 12;
  while (at + 8 <= s.size()) {
    const std::string id = s.substr(at, 4);
    const uint32_t size = GetU32(s, at + 4);
    const size_t body = at + 8;
    // A chunk claiming more bytes than remain ends the walk, so the reads below stay inside the
    // string.
    if (body + size > s.size()) break;
    if (id == "fmt " && size >= 16) {
      if (GetU16(s, body) != 1) {
        if (error) *error = path + " is not PCM";
        return false;
      }
      out->channels = GetU16(s, body + 2);
      out->sampleRate = static_cast<int>(GetU32(s, body + 4));
      bits = GetU16(s, body + 14);
      haveFormat = true;
    } else if (id == "data") {
      // The format chunk must come before the data, as the samples cannot be interpreted without
      // it.
      if (!haveFormat || bits != 16) {
        if (error) *error = path + " is not 16-bit PCM";
        return false;
      }
      // Counts samples of all channels together, left interleaved; an odd last byte is dropped.
      out->samples.resize(size / 2);
      for (size_t i = 0; i < out->samples.size(); ++i)
        out->samples[i] = static_cast<int16_t>(GetU16(s, body + 2 * i)) / 32768.f;
      return true;
    }
    // Chunks are padded to even length: a 5-byte body at 20 puts the next chunk at 26.
    at = body + size + (size & 1);
  }
  if (error) *error = path + " has no data chunk";
  return false;
}

}  // namespace soundgen
