// SvgRoot: what the root <svg> element of a picture says about its size, read
// from the text without rasterising it, and the same picture reframed so that
// one part of it fills a raster of a chosen size.
//
// The size follows the rasteriser's own rules (SDL_image's SVG loader): the
// width and height attributes in pixels at 96 dpi, a missing or percentage one
// taken from the viewBox; the raster of the whole picture is those sizes
// rounded up. A picture with neither has no size here (the rasteriser would
// measure its drawing), which the sprite cache reports as a broken picture.
//
// Reframing rewrites only the root element's width, height, viewBox and
// preserveAspectRatio: the part wanted becomes the whole view, stretched to
// the raster, so a tile of a large picture or a raster of another aspect
// costs only its own pixels.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

/// A rectangle in the picture's own pixels (x right, y down from its top-left).
struct PictureRegion {
  double x = 0, y = 0, w = 0, h = 0;
};

class SvgRoot {
 public:
  SvgRoot() = default;  ///< no picture: size 0
  /// Reads the first <svg> start tag; nullopt when there is none, or when it
  /// gives no size.
  static std::optional<SvgRoot> Read(std::string_view svg);

  /// The picture's size in pixels, before rounding.
  double width() const { return width_; }
  double height() const { return height_; }
  /// The size of its raster at scale 1, as the rasteriser makes it.
  int rasterWidth() const;
  int rasterHeight() const;

  /// The text of `svg` (the document this was read from) with `region` of
  /// the picture stretched over exactly `outWidth` x `outHeight` pixels.
  std::string Reframe(std::string_view svg, const PictureRegion& region, int outWidth, int outHeight) const;

 private:
  size_t attrsBegin_ = 0, attrsEnd_ = 0;  // the start tag's attribute text
  double width_ = 0, height_ = 0;
  // The user-space box shown over width x height, and where it sits in it
  // (the picture's own fit of the viewBox into its size).
  double viewX_ = 0, viewY_ = 0, viewW_ = 0, viewH_ = 0;
  double scaleX_ = 1, scaleY_ = 1, offsetX_ = 0, offsetY_ = 0;
};

}  // namespace eng
