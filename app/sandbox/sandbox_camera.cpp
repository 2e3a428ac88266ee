/*
 * Eases the camera's x towards the target after the frame's updates, leaving y and z alone.
 */
#include "app/sandbox/sandbox_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/fields.h"

namespace app {

ENGINE_DEFINE_BEHAVIOUR(SandboxCamera)

void SandboxCamera::DescribeFields(eng::FieldList<SandboxCamera>& f) {
  f.add("targetName", &SandboxCamera::targetName).add("minX", &SandboxCamera::minX);
  f.add("maxX", &SandboxCamera::maxX).add("followRate", &SandboxCamera::followRate);
}

void SandboxCamera::LateUpdate() {
  // Looked up again on each frame until the target exists.
  if (!target_) target_ = engine().Find(targetName);
  if (!target_) return;
  eng::Vec3 p = gameObject().position();
  // std::clamp requires minX to be no greater than maxX.
  float goal = std::clamp(target_->position().x, minX, maxX);
  // Exponential easing is independent of the frame rate: rate 6 at 1/60 s closes about 9.5% of the
  // gap.
  float t = 1.f - std::exp(-followRate * engine().clock().deltaTime());
  p.x += (goal - p.x) * t;
  gameObject().SetPosition(p);
}

}  // namespace app
