// MoveControl: a four-way direction pad. The direction comes from where the
// finger is relative to the pad's centre, is recomputed every frame while
// held, and lights the matching picture. GetClick reports each new direction
// once; GetPress the current one.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/object_ref.h"
#include "foundation/base_behaviour.h"

class MoveControl : public BaseBehaviour {
  GAME_BEHAVIOUR(MoveControl, BaseBehaviour)
 public:
  enum class MoveDirect { NON = 0, RIGHT = 1, LEFT = 2, UP = 3, DOWN = 4 };

  /// The four pictures lit per direction: 0 RIGHT, 1 UP, 2 LEFT, 3 DOWN.
  std::vector<eng::ObjectRef> directImgs;
  eng::Color normalColor{1, 1, 1, 1};
  eng::Color pressColor{1, 0.85f, 0.3f, 1};

  static void DescribeFields(eng::FieldList<MoveControl>& f);

  /// True once for each newly entered direction equal to `d`.
  bool GetClick(MoveDirect d);
  /// `d` is the current direction.
  bool GetPress(MoveDirect d) const { return current_ == d && d != MoveDirect::NON; }
  MoveDirect current() const { return current_; }

  /// The direction for a finger offset (dx, dy) from the centre, y up. The
  /// right half gives the value named LEFT and the left half RIGHT, as the
  /// pad's pictures are laid out.
  static MoveDirect DirectionOf(float dx, float dy);

  void Update() override;
  void OnDisable() override;

 protected:
  void OnCreate() override;

 private:
  void Press(int pointerId);
  void Release();
  MoveDirect DirectionOfPointer() const;
  void SetCurrent(MoveDirect d);
  void Highlight();

  MoveDirect current_ = MoveDirect::NON;
  bool newClick_ = false;
  int pointerId_ = -1;
};
