// ImageAnimCanvas: a flip-book on a UI picture: the frames of `sprites` one
// after another, `period` seconds each, starting over after the last (a coin
// spinning beside the loading text).
#pragma once

#include <string>
#include <vector>

#include "engine/core/object_ref.h"
#include "engine/routines/routine.h"
#include "foundation/base_behaviour.h"

class ImageAnimCanvas : public BaseBehaviour {
  GAME_BEHAVIOUR(ImageAnimCanvas, BaseBehaviour)
 public:
  /// The frames, picture paths under the data folder.
  std::vector<std::string> sprites;
  /// The object whose UiImage shows them; unset: this object.
  eng::ObjectRef image;
  /// Seconds per frame.
  float period = 0.05f;
  bool running = false;

  static void DescribeFields(eng::FieldList<ImageAnimCanvas>& f);

  /// Stores the flag and starts the frames from the first, or stops them.
  void SetRunning(bool run);
  /// The frame shown now (index into sprites), -1 before the first.
  int frame() const { return frame_; }

  void Start() override;

 private:
  eng::Routine Animate();
  eng::RoutineId animation_;
  int frame_ = -1;
};
