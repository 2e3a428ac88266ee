// HideLandWhenCollision: a cover tile drawn in front of a secret area. When
// the hero touches one, it and every cover tile joined to it (touching it,
// and so on across the group) fade out together in half a second and go.
#pragma once

#include <vector>

#include "engine/core/object_ref.h"
#include "foundation/base_behaviour.h"

class HideLandWhenCollision : public BaseBehaviour {
  GAME_BEHAVIOUR(HideLandWhenCollision, BaseBehaviour)
 public:
  static constexpr float kFadeSeconds = 0.5f;

  eng::ObjectRef spriteRenderer;  ///< the cover's picture; "" is this object
  /// Cover tiles joined to this one; found among its neighbours when first needed.
  std::vector<eng::ObjectHandle> follows;

  static void DescribeFields(eng::FieldList<HideLandWhenCollision>& f);

  /// Fades this tile out once; with needRunFollow the joined tiles too.
  void PlayerCollision(bool needRunFollow);
  bool willDestroy() const { return willDestroy_; }

  void OnTriggerEnter(eng::Collider& other) override;

 private:
  void FindFollows();
  bool willDestroy_ = false;
};
