#include "engine/render/text_cache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace eng {
namespace {
constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// Estimates for DejaVu Sans, in ems: mean advance of mixed text, line height.
constexpr float kEstimatedAdvanceEm = 0.58f;
constexpr float kEstimatedLineEm = 1.17f;

size_t CodePoints(std::string_view s) {
  size_t n = 0;
  for (unsigned char ch : s) n += (ch & 0xC0) != 0x80;
  return n;
}

template <class Fn>
void ForEachLine(const std::string& text, Fn fn) {
  size_t start = 0;
  while (true) {
    size_t end = text.find('\n', start);
    fn(std::string_view(text).substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
}
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
  if (!renderer_) return;
  if (TTF_Init() == 0) {
    ttfStarted_ = true;
    fontsUsable_ = true;
  } else {
    LogError(std::string("Render: cannot start the font library: ") + TTF_GetError());
  }
}

TextCache::~TextCache() {
  index_.clear();
  entries_.clear();
  CloseFonts();  // before the font library stops
  if (ttfStarted_) TTF_Quit();
}

void TextCache::CloseFonts() {
  fonts_.clear();
}

int TextCache::QuantiseSize(float pixelSize) {
  return std::clamp(static_cast<int>(std::lround(pixelSize)), 1, kMaxPixelSize);
}

TTF_Font* TextCache::Font(int pixelSize, bool bold) {
  if (!fontsUsable_) return nullptr;
  auto key = std::make_pair(pixelSize, bold);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
  if (fonts_.size() >= kMaxFonts) CloseFonts();  // rendered textures do not need them
  sdl::Font font(TTF_OpenFont(bold ? kBoldFont : kRegularFont, pixelSize));
  if (!font) {
    if (!fontErrorLogged_)
      LogError(std::string("Render: cannot open font ") + (bold ? kBoldFont : kRegularFont) + ": " + TTF_GetError());
    fontErrorLogged_ = true;
    return nullptr;
  }
  return (fonts_[key] = std::move(font)).get();
}

Vec2 TextCache::Estimate(const std::string& utf8, float pixelSize) {
  if (utf8.empty()) return {};
  size_t widest = 0, lines = 0;
  ForEachLine(utf8, [&](std::string_view line) {
    widest = std::max(widest, CodePoints(line));
    ++lines;
  });
  return {static_cast<float>(widest) * kEstimatedAdvanceEm * pixelSize,
          static_cast<float>(lines) * kEstimatedLineEm * pixelSize};
}

Vec2 TextCache::Measure(const std::string& utf8, float pixelSize, bool bold) {
  if (utf8.empty()) return {};
  int size = QuantiseSize(pixelSize);
  TTF_Font* font = Font(size, bold);
  if (!font) return Estimate(utf8, pixelSize);
  int widest = 0, lines = 0;
  ForEachLine(utf8, [&](std::string_view line) {
    int w = 0, h = 0;
    std::string copy(line);
    if (!copy.empty() && TTF_SizeUTF8(font, copy.c_str(), &w, &h) == 0) widest = std::max(widest, w);
    ++lines;
  });
  // Scale from the quantised size back to the asked one, so layout is smooth.
  float k = pixelSize / static_cast<float>(size);
  float height = static_cast<float>(TTF_FontHeight(font) + (lines - 1) * TTF_FontLineSkip(font));
  return {static_cast<float>(widest) * k, height * k};
}

TextCache::Rendered TextCache::Get(const std::string& utf8, int pixelSize, bool bold, TextAlign align) {
  if (utf8.empty() || !renderer_) return {};
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  std::string key = std::to_string(pixelSize) + (bold ? "b" : "r") + std::to_string(static_cast<int>(align)) + "|" + utf8;
  if (auto it = index_.find(key); it != index_.end()) {
    entries_.splice(entries_.begin(), entries_, it->second);
    return it->second->rendered;
  }
  TTF_Font* font = Font(pixelSize, bold);
  if (!font) return {};
  TTF_SetFontWrappedAlign(font, align == TextAlign::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                : align == TextAlign::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                             : TTF_WRAPPED_ALIGN_RIGHT);
  const sdl::Surface s(TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), SDL_Color{255, 255, 255, 255}, 0));
  if (!s) return {};
  sdl::Texture texture(SDL_CreateTextureFromSurface(renderer_, s.get()));
  if (!texture) return {};
  const Rendered r{texture.get(), s->w, s->h};
  SDL_SetTextureBlendMode(r.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(r.texture, SDL_ScaleModeLinear);
  if (entries_.size() >= kMaxTextures) {
    index_.erase(entries_.back().key);
    entries_.pop_back();
  }
  entries_.push_front(Entry{key, std::move(texture), r});
  index_[key] = entries_.begin();
  return r;
}

}  // namespace eng
