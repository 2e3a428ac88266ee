/*
 * Turns strings into textures and text sizes through SDL_ttf. A request becomes a key made of
 * everything that affects its pixels; a hit moves its entry to the front of the list, a miss opens
 * the font, renders a surface and uploads it, dropping the entry at the back when the cache is
 * full. Open fonts sit in a map of their own that is emptied whole when it fills up, so a font
 * pointer must not be held across a call that may open another. Failures give an empty result, or
 * an estimate when measuring.
 */
#include "engine/render/text_cache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/log.h"

namespace eng {
namespace {
constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// Estimates for DejaVu Sans, in ems: mean advance of mixed text, line height.
constexpr float kEstimatedAdvanceEm = 0.58f;
constexpr float kEstimatedLineEm = 1.17f;

// Skips UTF-8 continuation bytes (binary 10xxxxxx), so a two-byte letter such as "é" counts once.
size_t CodePoints(std::string_view s) {
  size_t n = 0;
  for (unsigned char ch : s) n += (ch & 0xC0) != 0x80;
  return n;
}

// Calls `fn` once more than there are newlines: "a\n" gives "a" and an empty line, and empty text
// gives one empty line.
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

// Without a renderer the font library is not started, so Font() returns null and Measure() falls
// back to Estimate().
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
  // SDL_ttf counts its starts, so only a start that succeeded here is matched by a quit.
  if (ttfStarted_) TTF_Quit();
}

void TextCache::CloseFonts() {
  fonts_.clear();
}

// Rounds to the nearest whole size within the limits: 12.4 gives 12, 0.2 gives 1 and 900 gives
// 400.
int TextCache::QuantiseSize(float pixelSize) {
  return std::clamp(static_cast<int>(std::lround(pixelSize)), 1, kMaxPixelSize);
}

// The pointer is borrowed from `fonts_`: a later call that opens a font when kMaxFonts are open
// closes this one.
TTF_Font* TextCache::Font(int pixelSize, bool bold, int outlinePx) {
  if (!fontsUsable_) return nullptr;
  auto key = std::make_tuple(pixelSize, bold, outlinePx);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
  if (fonts_.size() >= kMaxFonts) CloseFonts();  // rendered textures do not need them
  sdl::Font font(TTF_OpenFont(bold ? kBoldFont : kRegularFont, pixelSize));
  if (!font) {
    // A failed open is not remembered, so the next call tries again; the flag keeps that from
    // filling the log.
    if (!fontErrorLogged_)
      LogError(std::string("Render: cannot open font ") + (bold ? kBoldFont : kRegularFont) + ": " + TTF_GetError());
    fontErrorLogged_ = true;
    return nullptr;
  }
  // The outline is a state of the font itself, hence its place in the key: the plain font of the
  // same size stays untouched.
  if (outlinePx > 0) TTF_SetFontOutline(font.get(), outlinePx);
  return (fonts_[key] = std::move(font)).get();
}

// For "ab\ncde" at 20 pixels the widest line has 3 code points, so the result is 3 * 0.58 * 20 =
// 34.8 wide and 2 * 1.17 * 20 = 46.8 high.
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
    // SDL_ttf needs a terminated string, which a view into the middle of the text is not.
    std::string copy(line);
    // An empty line adds nothing to the width but still counts towards the height.
    if (!copy.empty() && TTF_SizeUTF8(font, copy.c_str(), &w, &h) == 0) widest = std::max(widest, w);
    ++lines;
  });
  // Scale from the quantised size back to the asked one, so layout is smooth.
  float k = pixelSize / static_cast<float>(size);
  // The last line takes the font's height and those before it the line skip.
  float height = static_cast<float>(TTF_FontHeight(font) + (lines - 1) * TTF_FontLineSkip(font));
  return {static_cast<float>(widest) * k, height * k};
}

const TextCache::Rendered* TextCache::Find(const std::string& key) {
  auto it = index_.find(key);
  if (it == index_.end()) return nullptr;
  // Splicing moves the list node without invalidating iterators, so `index_` stays right.
  entries_.splice(entries_.begin(), entries_, it->second);
  return &it->second->rendered;
}

// The key must not be in the cache yet; both callers try Find() first. The surface is freed on
// return, and a failed upload leaves the cache as it was.
TextCache::Rendered TextCache::Keep(std::string key, sdl::Surface s) {
  sdl::Texture texture(SDL_CreateTextureFromSurface(renderer_, s.get()));
  if (!texture) return {};
  const Rendered r{texture.get(), s->w, s->h};
  SDL_SetTextureBlendMode(r.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(r.texture, SDL_ScaleModeLinear);
  if (entries_.size() >= kMaxTextures) {
    // The index goes first, because the key it is erased by lives in the entry being dropped.
    index_.erase(entries_.back().key);
    entries_.pop_back();
  }
  entries_.push_front(Entry{key, std::move(texture), r});
  index_[std::move(key)] = entries_.begin();
  return r;
}

namespace {
// Alignment is stored on the shared font, so it has to be set again before rendering.
void AlignWrapped(TTF_Font* font, TextAlign align) {
  TTF_SetFontWrappedAlign(font, align == TextAlign::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                : align == TextAlign::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                             : TTF_WRAPPED_ALIGN_RIGHT);
}
}  // namespace

TextCache::Rendered TextCache::Get(const std::string& utf8, int pixelSize, bool bold, TextAlign align) {
  if (utf8.empty() || !renderer_) return {};
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  // Bold centred "Hi" at 24 pixels gets the key "24b1|Hi". The text comes last, so a "|" inside it
  // cannot be mistaken for the separator.
  std::string key = std::to_string(pixelSize) + (bold ? "b" : "r") + std::to_string(static_cast<int>(align)) + "|" + utf8;
  if (const Rendered* r = Find(key)) return *r;
  TTF_Font* font = Font(pixelSize, bold);
  if (!font) return {};
  AlignWrapped(font, align);
  // A wrap width of 0 breaks lines at newlines only.
  sdl::Surface s(TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), SDL_Color{255, 255, 255, 255}, 0));
  if (!s) return {};
  return Keep(std::move(key), std::move(s));
}

TextCache::Rendered TextCache::GetOutlined(const std::string& utf8, int pixelSize, bool bold, TextAlign align,
                                           int outlinePx, const uint8_t (&fill)[4], const uint8_t (&outline)[4]) {
  if (utf8.empty() || !renderer_) return {};
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  // An outline of 0 becomes 1 here, and none is wider than the em.
  outlinePx = std::clamp(outlinePx, 1, pixelSize);
  char colours[24];
  // The fill's alpha is left out because the fill is rendered opaque whatever it is; the outline's
  // alpha does change the pixels.
  std::snprintf(colours, sizeof colours, "%02x%02x%02x%02x%02x%02x%02x", fill[0], fill[1], fill[2], outline[0],
                outline[1], outline[2], outline[3]);
  // The "o" stands where a plain key has its "|", so the two kinds never collide.
  std::string key = std::to_string(pixelSize) + (bold ? "b" : "r") + std::to_string(static_cast<int>(align)) + "o" +
                    std::to_string(outlinePx) + colours + "|" + utf8;
  if (const Rendered* r = Find(key)) return *r;
  TTF_Font* font = Font(pixelSize, bold);
  TTF_Font* stroke = font ? Font(pixelSize, bold, outlinePx) : nullptr;
  // Opening the stroke's font may have closed the others: open the fill's again.
  if (stroke) font = Font(pixelSize, bold);
  // Both fonts are open here: if opening the stroke emptied the map, it left room for the fill's
  // to join it.
  if (!font || !stroke) return {};
  AlignWrapped(font, align);
  AlignWrapped(stroke, align);
  sdl::Surface under(TTF_RenderUTF8_Blended_Wrapped(stroke, utf8.c_str(),
                                                   SDL_Color{outline[0], outline[1], outline[2], outline[3]}, 0));
  const sdl::Surface over(
      TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), SDL_Color{fill[0], fill[1], fill[2], 255}, 0));
  if (!under || !over) return {};
  SDL_SetSurfaceBlendMode(over.get(), SDL_BLENDMODE_BLEND);
  // The stroke's surface has a margin of `outlinePx` on every side, so the fill is shifted by that
  // much: with an outline of 2 it starts at (2, 2).
  SDL_Rect at{outlinePx, outlinePx, over->w, over->h};
  SDL_BlitSurface(over.get(), nullptr, under.get(), &at);
  return Keep(std::move(key), std::move(under));
}

}  // namespace eng
