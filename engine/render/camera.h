// Camera: the orthographic view of the world. It looks from its object's
// world position; the visible height is twice `orthographicSize` world units
// and the width follows the screen's aspect, so any screen from 4:3 to 21:9
// shows the same height of the level. Screen coordinates are pixels of the
// drawable area with the origin at the top-left and y pointing down.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

namespace eng {

/// The projection of one camera onto one screen, as a plain value: what the
/// drawing code and the conversions use. World y points up, screen y down.
struct CameraView {
  Vec2 center{};             ///< world point at the middle of the screen
  float orthographicSize = 5;  ///< half the visible height, world units
  float screenWidth = 1, screenHeight = 1;  ///< pixels

  float aspect() const { return screenWidth / screenHeight; }
  /// Screen pixels per world unit.
  float pixelsPerUnit() const { return screenHeight / (2.f * orthographicSize); }
  float halfWidth() const { return orthographicSize * aspect(); }
  Vec2 WorldToScreen(Vec2 world) const;
  Vec2 ScreenToWorld(Vec2 pixels) const;
  /// The visible world rectangle (lower-left corner and size).
  Rect viewRect() const;
};

class Camera : public Behaviour {
  ENGINE_BEHAVIOUR(Camera, Behaviour)
 public:
  float orthographicSize = 5;  ///< half the visible height in world units
  Color backgroundColor = Color::FromHex(0x314d79ff);  ///< clear colour of the frame
  static void DescribeFields(FieldList<Camera>& f);

  void OnEnable() override;
  void OnDisable() override;

  /// The projection for the current screen size of the engine's renderer.
  CameraView view() const;
  /// The same from where the camera is drawn (its draw offset applied): what
  /// the frame shows. Game code converts with view(), the true place.
  CameraView drawView() const;
  float aspect() const { return view().aspect(); }
  float pixelsPerUnit() const { return view().pixelsPerUnit(); }
  /// World point to screen pixels (top-left origin, y down); z is ignored.
  Vec2 WorldToScreen(Vec3 world) const { return view().WorldToScreen(world.xy()); }
  /// Screen pixels to the world point on the plane z = 0.
  Vec3 ScreenToWorld(Vec2 pixels) const { return Vec3(view().ScreenToWorld(pixels), 0.f); }
  /// The visible world rectangle.
  Rect viewRect() const { return view().viewRect(); }
};

}  // namespace eng
