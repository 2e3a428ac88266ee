// Fitting the hero's collider to his pictures. A picture is rasterised at 128
// pixels per unit (the cast's drawing scale) into a mask of its opaque
// pixels; the collider is the box that lies inside the figure's body in every
// frame of a pose set: its trunk and legs, not the thin things that stick out
// (arms, tails, scarves, a sprout or an antenna). The box is centred on the
// picture's middle line, so it fits the figure whichever way the hero faces.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace collider_fit {

/// Pixels per world unit at which the pictures are measured.
constexpr int kPixelsPerUnit = 128;

/// The opaque pixels of one picture, rows from the top.
struct Mask {
  int width = 0, height = 0;
  std::vector<uint8_t> opaque;  ///< width * height, 1 where alpha is at least half
  bool At(int x, int y) const { return opaque[static_cast<size_t>(y * width + x)] != 0; }
};

/// Rasterises an SVG picture drawn `sizeUnits` large. False with a reason
/// when the file cannot be read or drawn.
bool LoadMask(const std::string& svgPath, eng::Vec2 sizeUnits, Mask& out, std::string* error);

/// A collider in units, its offset from the picture's centre (y up).
struct Box {
  eng::Vec2 size, offset;
};

/// Where the box's bottom comes from.
enum class Ground {
  Feet,  ///< the lowest opaque row: the figure stands on it (standing poses)
  Body,  ///< the lowest row of the body (swimming poses, which stand on nothing)
};

/// The box inside the body of every frame (all frames the same size).
Box FitBody(const std::vector<Mask>& frames, Ground ground);

/// The horizontal reach of a picture's opaque pixels, units from its centre
/// (left is negative). Zero for a blank picture.
struct Reach {
  float left = 0, right = 0;
};
Reach OpaqueReach(const Mask& mask);

}  // namespace collider_fit
