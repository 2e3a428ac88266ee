// What a downloaded picture must pass before it is shown: its kind told by
// its bytes, its size by its header before decoding, and a decoder's verdict.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/sdl/sdl_handles.h"
#include "online/image/picture_decode.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

/// A picture of `w` x `h` pixels encoded as PNG or JPEG.
std::string Encoded(int w, int h, bool jpeg) {
  const eng::sdl::Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 200, 120, 40, 255));
  const fs::path file = fs::temp_directory_path() / (std::string("picture-decode-") + std::to_string(getpid()) + (jpeg ? ".jpg" : ".png"));
  if (jpeg) IMG_SaveJPG(s.get(), file.c_str(), 90);
  else IMG_SavePNG(s.get(), file.c_str());
  std::string bytes = ReadFile(file);
  fs::remove(file);
  return bytes;
}

/// A PNG whose header claims `w` x `h`, with nothing behind it.
std::string PngHeaderClaiming(uint32_t w, uint32_t h) {
  std::string b("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (uint32_t v : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8) b += static_cast<char>((v >> shift) & 0xff);
  return b + std::string("\x08\x06\0\0\0", 5);
}

TEST(PictureDecode, HeadersGiveTheSizeOfBothKinds) {
  for (bool jpeg : {false, true}) {
    const std::string bytes = Encoded(48, 30, jpeg);
    const remote_picture::Format f = remote_picture::Sniff(bytes);
    EXPECT_EQ(f, jpeg ? remote_picture::Format::Jpeg : remote_picture::Format::Png);
    int w = 0, h = 0;
    ASSERT_TRUE(remote_picture::HeaderSize(bytes, f, w, h)) << (jpeg ? "jpeg" : "png");
    EXPECT_EQ(w, 48);
    EXPECT_EQ(h, 30);
  }
}

TEST(PictureDecode, OnlyWholePicturesWithinTheLimitsAreWritten) {
  const fs::path out = fs::temp_directory_path() / ("picture-decode-out-" + std::to_string(getpid()) + ".png");
  remote_picture::Limits limits;
  limits.maxBytes = 64 * 1024;
  limits.maxSide = 256;
  const std::string png = Encoded(40, 40, false);
  struct Case {
    const char* what;
    std::string bytes;
    const char* error;  // a part of the refusal; "" for a picture that is written
  } cases[] = {
      {"a PNG", png, ""},
      {"a JPEG", Encoded(64, 32, true), ""},
      {"nothing", "", "empty"},
      {"a web page", "<html><body>Not found</body></html>", "not a PNG or JPEG"},
      {"a cut PNG", png.substr(0, png.size() / 2), "does not decode"},
      {"a PNG header only", png.substr(0, 20), "no size"},
      {"a huge PNG header", PngHeaderClaiming(100000, 100000), "100000x100000"},
      {"a picture too wide", Encoded(300, 10, false), "300x10"},
      {"a JPEG too tall", Encoded(10, 400, true), "10x400"},
      {"too many bytes", png + std::string(64 * 1024, '\0'), "bytes"},
      {"a JPEG without a frame", std::string("\xFF\xD8\xFF\xD9", 4), "no size"},
  };
  for (const Case& c : cases) {
    fs::remove(out);
    const std::string error = remote_picture::DecodeToPng(c.bytes, limits, out.string());
    if (*c.error == '\0') {
      EXPECT_EQ(error, "") << c.what;
      EXPECT_EQ(remote_picture::Sniff(ReadFile(out)), remote_picture::Format::Png) << c.what;
    } else {
      EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
      EXPECT_FALSE(fs::exists(out)) << c.what;
    }
  }
  fs::remove(out);
}

}  // namespace
