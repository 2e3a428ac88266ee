// Easing curves for tweens: each maps progress t in 0..1 to an eased
// progress, 0 at t = 0 and 1 at t = 1. The Back and Elastic curves overshoot
// (leave 0..1 on the way); the tween then extrapolates its value.
#pragma once

namespace eng {

enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InSine, OutSine, InOutSine,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
  InElastic, OutElastic, InOutElastic,
};

/// The eased progress for `t`, clamped to 0..1 first.
float EaseValue(Ease ease, float t);

}  // namespace eng
