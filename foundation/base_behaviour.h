// BaseBehaviour: the base of nearly every game behaviour. It subscribes the
// game-event handlers its type declares (after NetworkBehaviour subscribed the
// server-message ones) and removes them at destruction, and offers the two
// helpers behaviours use most: publishing an event and the touch position in
// the world. Creation and destruction order: see network_behaviour.h.
#pragma once

#include "engine/core/math.h"
#include "foundation/network_behaviour.h"

struct BaseEvent;

class BaseBehaviour : public NetworkBehaviour {
  GAME_BEHAVIOUR(BaseBehaviour, NetworkBehaviour)

 public:
  /// Same as EventManager::PushEvent, so behaviours need not name the bus.
  static void PushEvent(const BaseEvent& event);

  /// The first pointer that is down, from screen pixels to the world through
  /// the main camera, with z = 1; without one, the world position of the
  /// screen origin (0, 0), z = 1. Throws std::logic_error without a camera.
  eng::Vec3 GetTouchPos() const;

 protected:
  /// This object's game-event handlers, as subscribed. (The server-message
  /// handlers are in NetworkBehaviour::eventDicInThis.)
  HandlerMap eventDicInThis;

 private:
  void SubscribeGameEvents() final;
  void UnsubscribeGameEvents() final;
};
