// SvgRoot: reading the root element's size and reframing it (see the header).
// Sizes are worked out in single precision, as the rasteriser does, so a
// size that rounds up there rounds up here too.
#include "engine/render/svg_root.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace eng {
namespace {

constexpr float kDpi = 96;

struct Attribute {
  std::string_view name, value;
  size_t begin = 0, end = 0;  // the whole "name="value"" text, offsets into the document
};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Offset just past the "<svg" of the first svg start tag, skipping comments,
// declarations and processing instructions; npos when there is none.
size_t FindRootTag(std::string_view s) {
  size_t i = 0;
  while ((i = s.find('<', i)) != std::string_view::npos) {
    auto skipTo = [&](std::string_view end) {
      const size_t at = s.find(end, i);
      i = at == std::string_view::npos ? s.size() : at + end.size();
    };
    if (s.compare(i, 4, "<!--") == 0) skipTo("-->");
    else if (s.compare(i, 2, "<?") == 0) skipTo("?>");
    else if (s.compare(i, 2, "<!") == 0) skipTo(">");
    else if (s.compare(i, 4, "<svg") == 0 && i + 4 < s.size() &&
             (IsSpace(s[i + 4]) || s[i + 4] == '>' || s[i + 4] == '/'))
      return i + 4;
    else
      ++i;
  }
  return std::string_view::npos;
}

// The attributes from `from` up to the tag's end; sets `end` to the offset of
// its closing ">" (or "/>"). False when the tag never closes.
bool ReadAttributes(std::string_view s, size_t from, std::vector<Attribute>& out, size_t& end) {
  size_t i = from;
  for (;;) {
    while (i < s.size() && IsSpace(s[i])) ++i;
    if (i >= s.size()) return false;
    if (s[i] == '>' || (s[i] == '/' && i + 1 < s.size() && s[i + 1] == '>')) {
      end = i;
      return true;
    }
    const size_t nameBegin = i;
    while (i < s.size() && !IsSpace(s[i]) && s[i] != '=' && s[i] != '>' && s[i] != '/') ++i;
    Attribute a;
    a.begin = nameBegin;
    a.name = s.substr(nameBegin, i - nameBegin);
    while (i < s.size() && IsSpace(s[i])) ++i;
    if (i < s.size() && s[i] == '=') {
      ++i;
      while (i < s.size() && IsSpace(s[i])) ++i;
      if (i >= s.size() || (s[i] != '"' && s[i] != '\'')) return false;
      const char quote = s[i++];
      const size_t close = s.find(quote, i);
      if (close == std::string_view::npos) return false;
      a.value = s.substr(i, close - i);
      i = close + 1;
    } else if (a.name.empty()) {
      ++i;  // a stray "/" or "=": step over it
      continue;
    }
    a.end = i;
    out.push_back(a);
  }
}

// A number at the start of `text` (after spaces or commas); advances past it.
bool ReadNumber(std::string_view& text, float& value) {
  size_t i = 0;
  while (i < text.size() && (IsSpace(text[i]) || text[i] == ',')) ++i;
  const std::string digits(text.substr(i, 64));
  char* stop = nullptr;
  value = std::strtof(digits.c_str(), &stop);
  if (stop == digits.c_str()) return false;
  text.remove_prefix(i + static_cast<size_t>(stop - digits.c_str()));
  return true;
}

// A length in pixels; a percentage (of nothing, on the root), a length in
// font sizes (the rasteriser has none there) and anything unreadable are 0,
// which leaves the size to the viewBox.
float ReadLength(std::string_view text) {
  float v = 0;
  if (!ReadNumber(text, v)) return 0;
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  const std::string_view unit = text.substr(0, 2);
  if (unit == "pt") return v / 72.f * kDpi;
  if (unit == "pc") return v / 6.f * kDpi;
  if (unit == "mm") return v / 25.4f * kDpi;
  if (unit == "cm") return v / 2.54f * kDpi;
  if (unit == "in") return v * kDpi;
  if (unit == "em" || unit == "ex") return 0;
  if (!text.empty() && text.front() == '%') return 0;
  return v;
}

enum class Align { Min, Mid, Max };
enum class Fit { Meet, Slice, Stretch };

float AlignOffset(float content, float container, Align a) {
  if (a == Align::Min) return 0;
  if (a == Align::Max) return container - content;
  return (container - content) * 0.5f;
}

std::string Number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", v);
  return text;
}

}  // namespace

std::optional<SvgRoot> SvgRoot::Read(std::string_view svg) {
  const size_t begin = FindRootTag(svg);
  if (begin == std::string_view::npos) return std::nullopt;
  std::vector<Attribute> attrs;
  size_t end = 0;
  if (!ReadAttributes(svg, begin, attrs, end)) return std::nullopt;
  float width = 0, height = 0, vx = 0, vy = 0, vw = 0, vh = 0;
  Align alignX = Align::Mid, alignY = Align::Mid;
  Fit fit = Fit::Meet;
  for (const Attribute& a : attrs) {
    if (a.name == "width") width = ReadLength(a.value);
    else if (a.name == "height") height = ReadLength(a.value);
    else if (a.name == "viewBox") {
      std::string_view t = a.value;
      float box[4] = {0, 0, 0, 0};
      for (float& b : box)
        if (!ReadNumber(t, b)) break;
      vx = box[0], vy = box[1], vw = box[2], vh = box[3];
    } else if (a.name == "preserveAspectRatio") {
      const std::string_view v = a.value;
      if (v.find("none") != std::string_view::npos) {
        fit = Fit::Stretch;
      } else {
        if (v.find("xMin") != std::string_view::npos) alignX = Align::Min;
        else if (v.find("xMax") != std::string_view::npos) alignX = Align::Max;
        if (v.find("yMin") != std::string_view::npos) alignY = Align::Min;
        else if (v.find("yMax") != std::string_view::npos) alignY = Align::Max;
        fit = v.find("slice") != std::string_view::npos ? Fit::Slice : Fit::Meet;
      }
    }
  }
  // The rasteriser's fallbacks: a missing side from the view box and the
  // view box from the size; with neither it would measure the drawing.
  if (vw <= 0) {
    if (width <= 0) return std::nullopt;
    vw = width;
  }
  if (vh <= 0) {
    if (height <= 0) return std::nullopt;
    vh = height;
  }
  if (width <= 0) width = vw;
  if (height <= 0) height = vh;

  SvgRoot root;
  root.attrsBegin_ = begin;
  root.attrsEnd_ = end;
  root.width_ = width;
  root.height_ = height;
  root.viewX_ = vx, root.viewY_ = vy, root.viewW_ = vw, root.viewH_ = vh;
  float sx = width / vw, sy = height / vh;
  if (fit != Fit::Stretch) {
    sx = sy = fit == Fit::Meet ? std::min(sx, sy) : std::max(sx, sy);
    root.offsetX_ = AlignOffset(vw * sx, width, alignX);
    root.offsetY_ = AlignOffset(vh * sy, height, alignY);
  }
  root.scaleX_ = sx;
  root.scaleY_ = sy;
  return root;
}

int SvgRoot::rasterWidth() const { return static_cast<int>(std::ceil(static_cast<float>(width_))); }
int SvgRoot::rasterHeight() const { return static_cast<int>(std::ceil(static_cast<float>(height_))); }

std::string SvgRoot::Reframe(std::string_view svg, const PictureRegion& region, int outWidth, int outHeight) const {
  // The region in user units: the inverse of the picture's own view fit.
  const double ux = viewX_ + (region.x - offsetX_) / scaleX_;
  const double uy = viewY_ + (region.y - offsetY_) / scaleY_;
  const double uw = region.w / scaleX_, uh = region.h / scaleY_;

  std::vector<Attribute> attrs;
  size_t end = 0;
  ReadAttributes(svg, attrsBegin_, attrs, end);
  std::string out;
  out.reserve(svg.size() + 128);
  out.append(svg.substr(0, attrsBegin_));
  size_t at = attrsBegin_;
  for (const Attribute& a : attrs) {
    if (a.name != "width" && a.name != "height" && a.name != "viewBox" && a.name != "preserveAspectRatio") continue;
    out.append(svg.substr(at, a.begin - at));  // everything before it, kept
    at = a.end;
  }
  out.append(svg.substr(at, attrsEnd_ - at));
  out += " width=\"" + std::to_string(outWidth) + "\" height=\"" + std::to_string(outHeight) + "\" viewBox=\"" +
         Number(ux) + " " + Number(uy) + " " + Number(uw) + " " + Number(uh) + "\" preserveAspectRatio=\"none\"";
  out.append(svg.substr(attrsEnd_));
  return out;
}

}  // namespace eng
