/*
 * Converts the engine's vectors, colours and rectangles to JSON and back. The readers check the
 * shape before taking numbers through Num and throw std::runtime_error on a mismatch, before
 * assigning, so the target keeps its old value when the input is bad.
 */
#include "engine/core/fields.h"

#include <cstdio>

namespace eng {
namespace {
float Num(const nlohmann::json& j, size_t i) {
  if (!j.at(i).is_number()) throw std::runtime_error("expected numbers in the array");
  return j[i].get<float>();
}
}  // namespace

void to_json(nlohmann::json& j, const Vec2& v) { j = {v.x, v.y}; }
void from_json(const nlohmann::json& j, Vec2& v) {
  if (!j.is_array() || j.size() != 2) throw std::runtime_error("expected [x, y]");
  v = {Num(j, 0), Num(j, 1)};
}
void to_json(nlohmann::json& j, const Vec3& v) { j = {v.x, v.y, v.z}; }
void from_json(const nlohmann::json& j, Vec3& v) {
  if (!j.is_array() || j.size() < 2 || j.size() > 3) throw std::runtime_error("expected [x, y] or [x, y, z]");
  // Two numbers leave z at 0.
  v = {Num(j, 0), Num(j, 1), j.size() == 3 ? Num(j, 2) : 0.f};
}
void to_json(nlohmann::json& j, const Color& c) {
  char buf[16];
  // Adding 0.5 rounds to the nearest step: 0.5 becomes 128, written as 80.
  auto ch = [](float f) { return static_cast<unsigned>(Clamp01(f) * 255.f + 0.5f); };
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", ch(c.r), ch(c.g), ch(c.b), ch(c.a));
  j = buf;
}
void from_json(const nlohmann::json& j, Color& c) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    if (s.size() != 7 && s.size() != 9) throw std::runtime_error("expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
    if (s[0] != '#') throw std::runtime_error("a colour starts with #");
    for (size_t i = 1; i < s.size(); ++i)
      if (!std::isxdigit(static_cast<unsigned char>(s[i]))) throw std::runtime_error("bad hex digit in colour");
    // The checks above leave only six or eight hex digits, so the value fits 32 bits.
    uint32_t v = static_cast<uint32_t>(std::stoul(s.substr(1), nullptr, 16));
    // Without alpha the colour is opaque: "#ff8000" becomes 0xff8000ff.
    if (s.size() == 7) v = (v << 8) | 0xff;
    c = Color::FromHex(v);
    return;
  }
  if (!j.is_array() || (j.size() != 3 && j.size() != 4)) throw std::runtime_error("expected a colour");
  // Array components are stored as given, with no scaling or clamping.
  c = {Num(j, 0), Num(j, 1), Num(j, 2), j.size() == 4 ? Num(j, 3) : 1.f};
}
void to_json(nlohmann::json& j, const Rect& r) { j = {r.x, r.y, r.w, r.h}; }
void from_json(const nlohmann::json& j, Rect& r) {
  if (!j.is_array() || j.size() != 4) throw std::runtime_error("expected [x, y, w, h]");
  r = {Num(j, 0), Num(j, 1), Num(j, 2), Num(j, 3)};
}

}  // namespace eng
