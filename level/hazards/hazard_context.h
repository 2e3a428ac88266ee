// What every hazard asks of the level attempt: whether it is playing, the
// hero, the session's gravity, whether a point has left the screen, and the
// hurt rule shared by thorns, traps and fire. The attempt is reached through
// the level's own interfaces (LevelSession, LevelHero), never the game's.
#pragma once

#include "engine/core/math.h"

namespace eng {
class Collider;
class Engine;
class GameObject;
}  // namespace eng

class LevelHero;
class LevelSession;

namespace hazard {

/// An object this many pixels below the screen's bottom edge is gone.
constexpr float kBelowScreenMarginPx = 2;

/// The live session, or nullptr.
LevelSession* Session();
/// The session exists and its level is running (PLAY, GAME_OVER or WIN).
bool Playing();
/// The session's hero, or nullptr.
LevelHero* Hero();
/// The session's gravity, or LevelSession::kDefaultGravity without one.
float Gravity();
/// The hero behind a collider tagged "Player", or nullptr.
LevelHero* HeroOf(eng::Collider& other);
/// `world` projects more than `marginPx` below the main camera's screen.
bool BelowScreen(eng::Engine& engine, eng::Vec3 world, float marginPx = kBelowScreenMarginPx);
/// Hurts the hero unless it has star power. False when nothing was hurt.
bool HurtUnlessStar(LevelHero& hero);

}  // namespace hazard
