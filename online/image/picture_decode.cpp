/*
 * Takes a downloaded picture through a chain of checks, cheapest first, and ends with a PNG on
 * disk. The first bytes choose the format, the format chooses the header reader, and SDL_image
 * gets the bytes only once their count and the claimed size are within the limits. The helpers
 * share no state, and a refusal returns at once with its reason as text.
 */
#include "online/image/picture_decode.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/sdl/sdl_handles.h"

namespace remote_picture {
namespace {

// Big-endian: the bytes 0x01 0x2C give (1 << 8) | 44 = 300. The casts stop bytes from 0x80 up from
// being sign-extended where char is signed. The caller must make sure that at + 1 lies inside the
// view.
int Big16(std::string_view b, size_t at) {
  return (static_cast<unsigned char>(b[at]) << 8) | static_cast<unsigned char>(b[at + 1]);
}

uint32_t Big32(std::string_view b, size_t at) {
  return (static_cast<uint32_t>(Big16(b, at)) << 16) | static_cast<uint32_t>(Big16(b, at + 2));
}

bool PngHeaderSize(std::string_view b, int& width, int& height) {
  // Signature (8), chunk length (4), "IHDR" (4), width (4), height (4).
  if (b.size() < 24 || b.substr(12, 4) != "IHDR") return false;
  const uint32_t w = Big32(b, 16), h = Big32(b, 20);
  // PNG caps a side at 2^31 - 1. Without this test a larger value could turn negative in the casts
  // below and slip under maxSide.
  if (w == 0 || h == 0 || w > 0x7fffffff || h > 0x7fffffff) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

// Walks the markers up to the first start-of-frame, which holds the size.
bool JpegHeaderSize(std::string_view b, int& width, int& height) {
  // Starts behind the two-byte start-of-image marker, which Sniff matches.
  size_t at = 2;
  while (at + 4 <= b.size()) {
    if (static_cast<unsigned char>(b[at]) != 0xFF) return false;
    const unsigned char marker = static_cast<unsigned char>(b[at + 1]);
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
      at += 2;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return false;  // end, or scan data before any frame
    const int length = Big16(b, at + 2);
    if (length < 2) return false;
    // C4, C8 and CC lie in the frame range but start no frame, so they are skipped by their length
    // like other segments.
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      // Marker (2), length (2), precision (1), height (2) and width (2) make 9 bytes; the length
      // leaves out the marker, hence 7.
      if (at + 9 > b.size() || length < 7) return false;
      height = Big16(b, at + 5);
      width = Big16(b, at + 7);
      return width > 0 && height > 0;
    }
    // The length counts its own two bytes but not the marker: a segment at 2 with length 16 puts
    // the next marker at 20.
    at += 2 + static_cast<size_t>(length);
  }
  return false;
}

}  // namespace

Format Sniff(std::string_view b) {
  if (b.size() >= 8 && b.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8)) return Format::Png;
  if (b.size() >= 3 && static_cast<unsigned char>(b[0]) == 0xFF && static_cast<unsigned char>(b[1]) == 0xD8 &&
      static_cast<unsigned char>(b[2]) == 0xFF)
    return Format::Jpeg;
  return Format::Unknown;
}

bool HeaderSize(std::string_view bytes, Format format, int& width, int& height) {
  if (format == Format::Png) return PngHeaderSize(bytes, width, height);
  if (format == Format::Jpeg) return JpegHeaderSize(bytes, width, height);
  return false;
}

std::string DecodeToPng(const std::string& bytes, const Limits& limits, const std::string& pngFile) {
  if (bytes.empty()) return "the download is empty";
  if (bytes.size() > limits.maxBytes)
    return "the picture has " + std::to_string(bytes.size()) + " bytes (the limit is " + std::to_string(limits.maxBytes) +
           ")";
  const Format format = Sniff(bytes);
  if (format == Format::Unknown) return "not a PNG or JPEG picture";
  int width = 0, height = 0;
  if (!HeaderSize(bytes, format, width, height)) return "the picture's header gives no size";
  if (width > limits.maxSide || height > limits.maxSide)
    return "the picture is " + std::to_string(width) + "x" + std::to_string(height) + " pixels (the limit is " +
           std::to_string(limits.maxSide) + " a side)";
  // SDL reads straight from the caller's buffer, so `bytes` must stay alive until the decoding
  // below is over.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return std::string("cannot read the bytes: ") + SDL_GetError();
  // The 1 hands `rw` to SDL_image, which closes it even when decoding fails.
  const eng::sdl::Surface picture(IMG_LoadTyped_RW(rw, 1, format == Format::Png ? "PNG" : "JPG"));
  if (!picture) return std::string("the picture does not decode: ") + IMG_GetError();
  // The header was checked; the decoder's own answer is what gets shown.
  if (picture->w > limits.maxSide || picture->h > limits.maxSide) return "the decoded picture is too large";
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(pngFile).parent_path(), ec);
  // Written beside the target and then renamed, so a reader of pngFile never meets a half-written
  // picture.
  const std::string part = pngFile + ".part";
  if (IMG_SavePNG(picture.get(), part.c_str()) != 0) {
    std::filesystem::remove(part, ec);
    return "cannot write " + pngFile + ": " + IMG_GetError();
  }
  std::filesystem::rename(part, pngFile, ec);
  if (ec) {
    std::filesystem::remove(part, ec);
    return "cannot write " + pngFile;
  }
  return "";
}

}  // namespace remote_picture
