// SpawnCopy: a shooter's way to make what it throws: a copy of `templatePath`
// under `owner`'s parent at `at`. A template that cannot be built is logged
// (once per shooter, through `logged`) and nothing is thrown.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/object_ref.h"

namespace eng {
class GameObject;
}

eng::GameObject* SpawnCopy(eng::GameObject& owner, const std::string& templatePath, eng::Vec3 at, bool& logged);
/// The world position of `point`, or the owner's own when it is unset.
eng::Vec3 PointOr(const eng::ObjectRef& point, const eng::GameObject& owner);
