// BaseBehaviour: game-event subscription, publishing and the touch position.
#include "foundation/base_behaviour.h"

#include <optional>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "foundation/event_manager.h"
#include "foundation/events.h"
#include "foundation/handler_list.h"

GAME_DEFINE_BEHAVIOUR(BaseBehaviour)

namespace {

/// The position of the first pointer that is down, in screen pixels. The mouse
/// counts like a finger, so desktop builds aim the same way phones do.
std::optional<eng::Vec2> FirstDownPointer(const eng::Input& input) {
  for (const eng::PointerState& p : input.pointers())
    if (p.down) return p.position;
  return std::nullopt;
}

}  // namespace

void BaseBehaviour::PushEvent(const BaseEvent& event) { EventManager::PushEvent(event); }

void BaseBehaviour::SubscribeGameEvents() { SubscribeDeclared(HandlerDecl::Kind::GameEvent, eventDicInThis); }

void BaseBehaviour::UnsubscribeGameEvents() { UnsubscribeRecorded(eventDicInThis); }

eng::Vec3 BaseBehaviour::GetTouchPos() const {
  const eng::Camera* camera = engine().render().mainCamera();
  if (!camera) throw std::logic_error("GetTouchPos: the scene has no main camera");
  const eng::Vec2 screen = FirstDownPointer(engine().input()).value_or(eng::Vec2{0, 0});
  eng::Vec3 world = camera->ScreenToWorld(screen);
  world.z = 1;
  return world;
}
