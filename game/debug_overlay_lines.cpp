// The game's lines on the developer overlay (see the header).
#include "game/debug_overlay_lines.h"

#include <cstdio>

#include "engine/core/engine.h"
#include "engine/debug/debug_overlay.h"
#include "foundation/constant.h"
#include "game/game_scene.h"
#include "progress/game_manager.h"

// The returned text is a string literal, so callers may keep the pointer and need not free it. A
// value that matches no case leaves the switch and gives "?", which keeps the result printable.
const char* PlayerStateName(Player::PlayerState state) {
  using S = Player::PlayerState;
  switch (state) {
    case S::IDLE: return "IDLE";
    case S::RUN: return "RUN";
    case S::JUMP: return "JUMP";
    case S::DIE: return "DIE";
    case S::FALL_IN_FLAG: return "FALL_IN_FLAG";
    case S::RUN_TO_CASTLE: return "RUN_TO_CASTLE";
    case S::FINISH: return "FINISH";
    case S::JOIN_PIPE: return "JOIN_PIPE";
    case S::SWIM: return "SWIM";
    case S::FALL_WHEN_DIE: return "FALL_WHEN_DIE";
    case S::NON: return "NON";
    case S::BRAKE: return "BRAKE";
    case S::CLING: return "CLING";
    case S::JUMP_FROM_FLAG: return "JUMP_FROM_FLAG";
    case S::IN_REVIVE: return "IN_REVIVE";
    case S::IDLE_IN_HOME: return "IDLE_IN_HOME";
  }
  return "?";
}

std::string PlayerDebugLine(const Player& player) {
  // snprintf writes at most 127 characters and the terminator here, so an extreme velocity
  // shortens the line instead of running past the buffer.
  char line[128];
  std::snprintf(line, sizeof line, "hero %s  v (%.2f, %.2f) u/s%s", PlayerStateName(player.state),
                static_cast<double>(player.velocity.x), static_cast<double>(player.velocity.y),
                player.isGrounded() ? "  grounded" : "");
  return line;
}

void RegisterDebugOverlayLines(eng::Engine& engine) {
  eng::DebugOverlay& overlay = engine.debugOverlay();
  overlay.SetLayerName(Constant::Layer::PLATFORM, "PLATFORM");
  overlay.SetLayerName(Constant::Layer::ONEWAY_PLATFORM, "ONEWAY_PLATFORM");
  // Looked up at every draw: the hero comes and goes with the level.
  overlay.SetLine("hero", [] {
    // The pointer is read again at each draw because GameScene::OnDestroying clears it. Without a
    // scene, or before the ready sequence has spawned the hero, the line is empty text.
    const GameScene* game = GameManager::game;
    return game && game->player ? PlayerDebugLine(*game->player) : std::string();
  });
}
