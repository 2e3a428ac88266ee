// What the game adds to the engine's debug overlay: the line of the hero of
// the level being played (state, velocity, whether it stands) and the names
// of the game's collision layers for the legend.
#pragma once

#include <string>

#include "game/player/player.h"

namespace eng { class Engine; }

/// The state's name as the Player enumeration spells it ("RUN_TO_CASTLE").
const char* PlayerStateName(Player::PlayerState state);
/// "hero RUN  v (4.20, -1.50) u/s  grounded".
std::string PlayerDebugLine(const Player& player);
/// Gives the engine's debug overlay the hero's line (none outside a level) and
/// the layer names.
void RegisterDebugOverlayLines(eng::Engine& engine);
