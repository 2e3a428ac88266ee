// TextCache: the DejaVu Sans fonts (regular and bold, covering Vietnamese
// diacritics) opened per pixel size, and rendered text textures kept in a
// bounded least-recently-used cache. Plain text is rendered white and tinted
// when drawn, so one texture serves every colour and fade of the same
// string; outlined text keeps its two colours and only fades.
// Without a renderer (or without the font files) sizes are estimated.
#pragma once

#include <cstddef>
#include <list>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "engine/core/math.h"
#include "engine/render/canvas.h"
#include "engine/sdl/sdl_handles.h"


namespace eng {

class TextCache {
 public:
  static constexpr size_t kMaxTextures = 256;  ///< rendered strings kept
  static constexpr size_t kMaxFonts = 24;      ///< font sizes kept open
  static constexpr int kMaxPixelSize = 400;    ///< larger text is drawn scaled up

  explicit TextCache(SDL_Renderer* renderer);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  /// The texture is the cache's: it lives until kMaxTextures other strings
  /// have been asked for since, or the cache goes; draw it in the frame it
  /// was got in.
  struct Rendered {
    SDL_Texture* texture = nullptr;  ///< null for empty text or no font
    int width = 0, height = 0;       ///< pixels
  };
  /// White text at an integral pixel size; lines split at '\n' and aligned.
  Rendered Get(const std::string& utf8, int pixelSize, bool bold, TextAlign align);
  /// Text in `fill`'s colour inside an outline `outlinePx` wide in
  /// `outline`'s, composed once into one texture (drawn untinted, faded by
  /// alpha): one copy a frame instead of a ring of copies. The texture is
  /// `outlinePx` larger than the plain text on every side.
  Rendered GetOutlined(const std::string& utf8, int pixelSize, bool bold, TextAlign align, int outlinePx,
                       const uint8_t (&fill)[4], const uint8_t (&outline)[4]);
  /// Width and height in pixels the text takes at `pixelSize`.
  Vec2 Measure(const std::string& utf8, float pixelSize, bool bold);
  /// A font-free guess at the size: average glyph widths by code point.
  static Vec2 Estimate(const std::string& utf8, float pixelSize);
  static int QuantiseSize(float pixelSize);

  size_t textureCount() const { return entries_.size(); }
  bool hasFont() const { return fontsUsable_; }

 private:
  struct Entry {
    std::string key;
    sdl::Texture texture;
    Rendered rendered;  ///< borrows `texture`
  };
  TTF_Font* Font(int pixelSize, bool bold, int outlinePx = 0);
  /// The cached texture under `key`, most recently used now; null if none.
  const Rendered* Find(const std::string& key);
  Rendered Keep(std::string key, sdl::Surface surface);
  void CloseFonts();

  SDL_Renderer* renderer_;
  bool ttfStarted_ = false;
  bool fontsUsable_ = false;
  bool fontErrorLogged_ = false;
  std::map<std::tuple<int, bool, int>, sdl::Font> fonts_;
  std::list<Entry> entries_;  // most recently used first
  std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace eng
