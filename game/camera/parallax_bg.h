// ParallaxBg: one background layer that moves with the camera by a fraction
// (0 stays with the world, 1 moves with the camera) and re-tiles itself one
// picture width at a time, so a short strip of art covers an endless level.
// Optional marker objects stop it at a left and a right x.
#pragma once

#include "engine/core/object_ref.h"
#include "foundation/base_behaviour.h"

class ParallaxBg : public BaseBehaviour {
  GAME_BEHAVIOUR(ParallaxBg, BaseBehaviour)
 public:
  float lenght = 0;             ///< width of the layer's picture, units (measured at creation)
  float startPosX = 0, startPosY = 0;  ///< recorded at creation; startPosY is kept above the camera's y
  float distanceYToCamera = 0;  ///< own y minus the camera's y at creation, units
  /// The camera object; "" takes the session's game camera, else the main camera.
  eng::ObjectRef cam;
  float parallaxEffect = 0.5f;  ///< 0 moves with the world, 1 with the camera
  eng::ObjectRef minX, maxX;    ///< optional markers limiting the layer's x

  static void DescribeFields(eng::FieldList<ParallaxBg>& f);

  /// Back to where it was made.
  void Reset();
  /// One placement for the camera at (cameraX, cameraY).
  void Follow(float cameraX, float cameraY);

  void LateUpdate() override;

 protected:
  void OnCreate() override;

 private:
  eng::GameObject* Camera() const;
};
