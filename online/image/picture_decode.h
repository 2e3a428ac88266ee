// Checks and decodes a picture that came from the network before anything
// shows it: only PNG and JPEG, told by their first bytes (never by a link's
// name or a server's content type), a byte limit, and a size limit read from
// the file's own header before a single pixel is decoded, so that a small
// file claiming a huge picture cannot take the memory. What passes is decoded
// by SDL_image and written again as a PNG of our own.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace remote_picture {

enum class Format { Unknown, Png, Jpeg };

struct Limits {
  size_t maxBytes = 512 * 1024;  ///< a player picture is a few tens of kilobytes
  int maxSide = 1024;            ///< pixels, either side
};

/// The format the bytes begin with.
Format Sniff(std::string_view bytes);
/// The width and height a PNG's or JPEG's header gives; false when it has none.
bool HeaderSize(std::string_view bytes, Format format, int& width, int& height);
/// Checks `bytes`, decodes them and writes the picture to `pngFile` (whole or
/// not at all). Returns "" on success, else why the picture was refused.
std::string DecodeToPng(const std::string& bytes, const Limits& limits, const std::string& pngFile);

}  // namespace remote_picture
