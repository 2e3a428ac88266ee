// GameCamera: the level view. It follows the hero horizontally with an eased
// slide (or a cut when the hero is more than 15 units away, as after a
// revive far behind), never shows beyond the level's camera bounds, can be
// locked in place (boss arena, win sequence) and zooms in on the hero at the
// finish and back out. The visible size is measured once at start.
#pragma once

#include "engine/core/object_ref.h"
#include "foundation/base_behaviour.h"

namespace eng {
class Camera;
}

class GameCamera : public BaseBehaviour {
  GAME_BEHAVIOUR(GameCamera, BaseBehaviour)
 public:
  /// Beyond this horizontal distance from the hero the camera cuts, units.
  static constexpr float kCutDistance = 15;
  /// A zoom ends when the camera y is this close to its goal, units.
  static constexpr float kZoomEndDistance = 0.01f;

  /// The object with the orthographic camera driven; "" is this object.
  eng::ObjectRef camera;
  float speed = 12;          ///< horizontal follow rate, interpolation factor per second
  float speedZoomIn = 3;     ///< zoom-in rate per second
  float speedZoomOut = 1;    ///< zoom-out rate per second
  float orthographicZoom = 3;  ///< orthographic size when zoomed in, units
  float cameraPosYZoom = -2;   ///< camera y when zoomed in, units
  bool fixCamera = false;      ///< the horizontal position is locked
  bool zoomIn = false, zoomOut = false;  ///< a zoom is in progress
  float cameraSizeWidth = 0, cameraSizeHeight = 0;  ///< visible size, units
  float orthographicSizeNormal = 5, cameraPosYNormal = 0;  ///< recorded at start

  static void DescribeFields(eng::FieldList<GameCamera>& f);

  /// Locks the horizontal position where it is now (the argument is unused).
  void FixCamera(eng::Vec3 position = {});
  void ReleaseCamera() { fixCamera = false; }
  /// Starts zooming in on the hero (the camera slides to him even when
  /// locked, and stays there); cancels a zoom-out.
  void ZoomIn();
  /// Starts zooming back to the normal view; cancels a zoom-in.
  void ZoomOut();

  /// One camera step of `dt` seconds towards the hero at `playerX`, kept
  /// inside [xMin, xMax] (world x of the level's camera bounds).
  void Tick(float dt, float playerX, float xMin, float xMax);
  /// Measures the visible size and records the normal size and y.
  void Measure();
  eng::Camera* cam() const;

  void Start() override;
  void Update() override;
};
