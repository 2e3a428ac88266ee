// The autopilot's knowledge of pipes: the look-ahead planner knows nothing of
// them, so a pipe that leads on to the right (a shortcut, or the only way past
// a wall) is taken here: the hero is steered onto its mouth and presses Down.
// While he travels inside one, nothing is pressed. Pipes whose exit lies
// behind, and warps to other levels, are left alone, but for one that leads
// into a star's room when the stars are played for. At the edge of a pit
// that a ladder crosses on its rounds, the hero waits until its piece comes
// alongside at his feet' height, then the planner steps him on; lifts that
// only go up and down are the planner's, which reads their routes here.
#pragma once

#include <optional>

#include "engine/physics/collider.h"
#include "game/autopilot/planner.h"

class LadderOb;
class Pipe;
class Player;

namespace autopilot {

/// The keys to press this frame instead of the plan's, or nullopt to let the
/// planner drive. Presses Down itself when the hero stands on such a pipe,
/// or on `wanted` (a pipe to take whichever way it leads).
std::optional<FrameKeys> MoverHint(Player& hero, const Pipe* wanted = nullptr);

/// The route of a ladder's piece that travels one, for the look-ahead to
/// follow, its box being `solid` in the view; nullopt for a piece standing,
/// falling or tilting.
std::optional<Route> RouteOf(const LadderOb* piece, size_t solid);

/// An open pipe in view that comes out close to `star`, when the hero is
/// further from it than that exit (a room the pipe is the way into), or
/// nullptr.
const Pipe* PipeTowards(const Player& hero, const eng::Aabb& star);

}  // namespace autopilot
