// What every hazard asks of the level attempt: whether it is playing, the
// hero, the session's gravity, whether a point has left the screen, and the
// hurt rule shared by thorns, traps and fire.
#pragma once

#include "engine/core/math.h"

namespace eng {
class Collider;
class Engine;
class GameObject;
}  // namespace eng

class GameScene;
class Player;

namespace hazard {

/// Gravity when no session exists (tools, tests), units/s^2.
constexpr float kDefaultGravity = -80;
/// An object this many pixels below the screen's bottom edge is gone.
constexpr float kBelowScreenMarginPx = 2;

GameScene* Session();
/// The session exists and IsPlaying (PLAY, GAME_OVER or WIN).
bool Playing();
/// The session's hero, or nullptr.
Player* Hero();
float Gravity();
/// The hero behind a collider tagged "Player", or nullptr.
Player* HeroOf(eng::Collider& other);
/// `world` projects more than `marginPx` below the main camera's screen.
bool BelowScreen(eng::Engine& engine, eng::Vec3 world, float marginPx = kBelowScreenMarginPx);
/// Hurts the hero unless it has star power. False when nothing was hurt.
bool HurtUnlessStar(Player& hero);

}  // namespace hazard
