// Reads a rendered frame back the way a player's screenshot would be: saved
// as PNG by the render system, loaded again with SDL_image, and sampled.
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/render_system.h"
#include "engine/sdl/sdl_handles.h"

namespace eng::test {

struct Rgba {
  int r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
  // Compares colour only, each channel on its own; alpha is ignored here although == includes it.
  bool Near(Rgba o, int tol = 8) const {
    return std::abs(r - o.r) <= tol && std::abs(g - o.g) <= tol && std::abs(b - o.b) <= tol;
  }
};

// Lets gtest print colours in failure messages. Alpha is left out, so two colours that differ only
// in alpha print the same.
inline std::ostream& operator<<(std::ostream& os, const Rgba& c) {
  return os << "rgb(" << c.r << "," << c.g << "," << c.b << ")";
}

struct FramePixels {
  int width = 0, height = 0;
  std::vector<Rgba> pixels;
  // Pixels are stored row by row and the index is not checked: at width 320, (320, 0) would give
  // the first pixel of row 1. The frame must not be empty.
  Rgba At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
  int Count(bool (*pred)(Rgba)) const {
    int n = 0;
    for (const Rgba& p : pixels) n += pred(p);
    return n;
  }
};

// The process id keeps test processes running side by side from overwriting each other's file.
inline std::filesystem::path TempPng(const std::string& stem) {
  return std::filesystem::temp_directory_path() / (stem + "-" + std::to_string(::getpid()) + ".png");
}

/// Saves the engine's last frame as PNG, loads it back and deletes the file.
inline FramePixels ReadFrame(Engine& engine, const std::string& stem = "render-frame") {
  FramePixels out;
  std::filesystem::path file = TempPng(stem);
  std::string error;
  // A failure is recorded without ending the test, and the caller gets an empty frame of width 0.
  if (!engine.render().SaveScreenshot(file.string(), &error)) {
    ADD_FAILURE() << "screenshot failed: " << error;
    return out;
  }
  const sdl::Surface loaded(IMG_Load(file.string().c_str()));
  // The picture is in memory by now, and removing the file before the check cleans up after a
  // failed load too.
  std::filesystem::remove(file);
  if (!loaded) {
    ADD_FAILURE() << "cannot read the PNG back: " << IMG_GetError();
    return out;
  }
  // RGBA32 means bytes in the order r, g, b, a on any machine, which the indexing below relies on.
  const sdl::Surface s(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!s) {
    ADD_FAILURE() << "cannot convert the PNG: " << SDL_GetError();
    return out;
  }
  out.width = s->w;
  out.height = s->h;
  out.pixels.resize(static_cast<size_t>(s->w * s->h));
  for (int y = 0; y < s->h; ++y) {
    // Rows are pitch bytes apart, which may be more than 4 * w.
    const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x)
      out.pixels[static_cast<size_t>(y * s->w + x)] = {row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]};
  }
  return out;
}

}  // namespace eng::test
