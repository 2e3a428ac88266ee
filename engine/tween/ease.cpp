// The easing curves, as closed forms of t in 0..1. Ends are exact: every
// curve gives 0 at t <= 0 and 1 at t >= 1, so a finished tween lands exactly
// on its end value.
#include "engine/tween/ease.h"

#include <cmath>

namespace eng {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kBackOvershoot = 1.70158f;                // about 10 % past the end
// The wider overshoot makes up for each half of the in-out curve covering only half the distance,
// and both halves in Curve must use the same value or they would not meet at 0.5.
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
constexpr float kElasticOmega = 2 * kPi / 3;             // 3.33 oscillations over the curve
constexpr float kElasticInOutOmega = 2 * kPi / 4.5f;

float Pow(float base, float e) { return std::pow(base, e); }

// Since k equals d * d, each arc reaches exactly 1 where the next one takes over, so the curve has
// no jumps. The offsets centre the later arcs on their low points of 0.75, 0.9375 and 0.984375.
// For t = 0.5 the second arc applies: t becomes about -0.0455, and k * t * t + 0.75 gives
// 0.765625.
float OutBounce(float t) {
  constexpr float k = 7.5625f, d = 2.75f;  // four parabolas, each bounce lower
  if (t < 1 / d) return k * t * t;
  if (t < 2 / d) { t -= 1.5f / d; return k * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return k * t * t + 0.9375f; }
  t -= 2.625f / d;
  return k * t * t + 0.984375f;
}

// Expects t strictly between 0 and 1, which EaseValue ensures; the circular curves would take the
// root of a negative number beyond that range. The in-out cases switch formula at t = 0.5, where
// both halves must give 0.5. InOutQuad at 0.75, for instance, gives 1 - 0.5 * 0.5 / 2 = 0.875.
float Curve(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - Pow(-2 * t + 2, 2) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - Pow(1 - t, 3);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - Pow(-2 * t + 2, 3) / 2;
    case Ease::InQuart: return Pow(t, 4);
    case Ease::OutQuart: return 1 - Pow(1 - t, 4);
    case Ease::InOutQuart: return t < 0.5f ? 8 * Pow(t, 4) : 1 - Pow(-2 * t + 2, 4) / 2;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InExpo: return Pow(2, 10 * t - 10);
    case Ease::OutExpo: return 1 - Pow(2, -10 * t);
    case Ease::InOutExpo: return t < 0.5f ? Pow(2, 20 * t - 10) / 2 : (2 - Pow(2, -20 * t + 10)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - Pow(-2 * t + 2, 2)) + 1) / 2;
    case Ease::InBack: return (kBackOvershoot + 1) * t * t * t - kBackOvershoot * t * t;
    // With u running from -1 to 0, the squared term outweighs the cubic one near the end and lifts
    // the result above 1: t = 0.5 already gives about 1.088.
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + (kBackOvershoot + 1) * u * u * u + kBackOvershoot * u * u;
    }
    case Ease::InOutBack: {
      constexpr float c = kBackInOutOvershoot;
      if (t < 0.5f) return (4 * t * t * ((c + 1) * 2 * t - c)) / 2;
      float u = 2 * t - 2;
      return (u * u * ((c + 1) * u + c) + 2) / 2;
    }
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    case Ease::InElastic: return -Pow(2, 10 * t - 10) * std::sin((10 * t - 10.75f) * kElasticOmega);
    case Ease::OutElastic: return Pow(2, -10 * t) * std::sin((10 * t - 0.75f) * kElasticOmega) + 1;
    case Ease::InOutElastic: {
      float s = std::sin((20 * t - 11.125f) * kElasticInOutOmega);
      return t < 0.5f ? -(Pow(2, 20 * t - 10) * s) / 2 : (Pow(2, -20 * t + 10) * s) / 2 + 1;
    }
  }
  // Reached only for a value outside the enumerators, which then eases linearly.
  return t;
}

}  // namespace

// The ends are answered here because some formulas miss them: InExpo at t = 0 would give 2^-10,
// about 0.001, and leave a visible offset from the start value.
float EaseValue(Ease ease, float t) {
  if (!(t > 0)) return 0;  // NaN too
  if (t >= 1) return 1;
  return Curve(ease, t);
}

}  // namespace eng
