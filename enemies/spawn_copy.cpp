/*
 * Builds a thrown object from a template beside its owner, and picks the world position a throw
 * starts from.
 */
#include "enemies/spawn_copy.h"

#include <exception>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

eng::GameObject* SpawnCopy(eng::GameObject& owner, const std::string& templatePath, eng::Vec3 at, bool& logged) {
  eng::GameObject* copy = nullptr;
  try {
    // Thrown so that an unset template ends in the same handler as a failed build: one log line,
    // then null.
    if (templatePath.empty()) throw std::runtime_error("no template set");
    copy = owner.scene()->Instantiate(templatePath, owner.parent());
  } catch (const std::exception& e) {
    if (!logged) eng::LogError(owner.name() + ": nothing to throw (" + templatePath + "): " + e.what());
    // The flag is the caller's and is not cleared here, so later failures stay silent, even for
    // another template.
    logged = true;
    return nullptr;
  }
  copy->SetPosition(at);
  return copy;
}

eng::Vec3 PointOr(const eng::ObjectRef& point, const eng::GameObject& owner) {
  const eng::GameObject* p = point.get();
  return p ? p->position() : owner.position();
}
