// Moving ladders traced along rails drawn in the terrain layer, falling
// ladders, and the choice of the milestone a dead player revives at.
#include <algorithm>
#include <string>

#include "foundation/app_utils.h"
#include "level/level.h"
#include "level/level_codes.h"
#include "level/platforms/ladder.h"
#include "level/water/sea_collider.h"
#include "level/water/water_column.h"

namespace lc = levelcodes;

namespace {
// A rail longer than this many steps is not traced to its end.
constexpr int kMaxLadderSteps = 29;
// A milestone counts as passed once the player is this far beyond it, units.
constexpr float kMileStonePassedDistance = 5.f;

// A move in cells: di counts columns to the right, dj rows upward.
struct Step {
  int di, dj;
};
enum class From { Left, Right, Above };

// Tells whether the trace entered cur from the given side. Left and Right compare columns only, so
// a diagonal arrival counts too: from (3, 5) to (4, 4) is From::Left. Without a previous cell the
// answer is false, which makes a conditional rail take its second step.
bool Came(From from, const Level::MoveStepPos& cur, const Level::MoveStepPos* prev) {
  if (!prev) return false;
  switch (from) {
    case From::Left: return prev->i == cur.i - 1;
    case From::Right: return prev->i == cur.i + 1;
    case From::Above: return prev->j == cur.j + 1;
  }
  return false;
}
}  // namespace

// Reads the rail code under the current cell and turns it into a step of one cell. Straight codes
// have a fixed step; conditional ones depend on the side of entry, so one drawing can be traced
// from both ends: 235 leads right when entered from the left, otherwise left. A rail that runs out
// of the grid makes At throw GridIndexError.
Level::MoveStepPos Level::FindNextStepLadder(const LayerGrid& arr, const MoveStepPos& current,
                                             const MoveStepPos* previous) {
  const int c = arr.At(current.i, current.j);
  // A rail cell with a condition: `then` when the condition holds, else `otherwise`.
  auto pick = [&](From from, Step then, Step otherwise) { return Came(from, current, previous) ? then : otherwise; };
  Step s{0, 0};
  bool found = true;
  switch (c) {
    case 289: s = {0, -1}; break;
    case 290: s = {0, 1}; break;
    case 291: s = {1, 1}; break;
    case 292: s = {-1, 1}; break;
    case 307: s = {1, 0}; break;
    case 308: s = {-1, 0}; break;
    case 309: s = {-1, -1}; break;
    case 310: s = {1, -1}; break;
    case 235: s = pick(From::Left, {1, 0}, {-1, 0}); break;
    case 236: s = pick(From::Left, {0, -1}, {-1, 0}); break;
    case 237:
    case 238: s = pick(From::Left, {1, 1}, {-1, 1}); break;
    case 253: s = pick(From::Right, {0, -1}, {1, 0}); break;
    case 254: s = pick(From::Above, {0, -1}, {0, 1}); break;
    case 255: s = pick(From::Left, {1, 1}, {-1, 0}); break;
    case 256: s = pick(From::Right, {-1, 1}, {1, 0}); break;
    case 257: s = pick(From::Left, {1, 1}, {-1, -1}); break;
    case 258: s = pick(From::Left, {1, -1}, {-1, 1}); break;
    case 271: s = pick(From::Above, {1, 0}, {0, 1}); break;
    case 272: s = pick(From::Left, {0, 1}, {-1, 0}); break;
    case 273: s = pick(From::Left, {1, 0}, {-1, -1}); break;
    case 274: s = pick(From::Right, {-1, 0}, {1, -1}); break;
    case 275: s = pick(From::Right, {0, -1}, {1, 1}); break;
    case 276: s = pick(From::Left, {0, -1}, {-1, 1}); break;
    case 293: s = pick(From::Left, {0, 1}, {-1, -1}); break;
    case 294: s = pick(From::Right, {0, 1}, {1, -1}); break;
    case 311: s = pick(From::Above, {-1, -1}, {-1, 1}); break;
    case 312: s = pick(From::Above, {1, -1}, {1, 1}); break;
    // An unlisted code leaves the step at {0, 0}, so the trace stays on this cell.
    default: found = false; break;
  }
  if (!found)
    AppUtils::Log("Cannot find next: i=" + std::to_string(current.i) + ", j=" + std::to_string(current.j) +
                  ", var=" + std::to_string(c));
  MoveStepPos next{current.i + s.di, current.j + s.dj, false};
  next.end = lc::RAIL_END.Has(arr.At(next.i, next.j));
  return next;
}

void Level::AddLadder(const LayerGrid& arr, const LayerGrid& arrInfo, int i, int j) {
  // This cell is an end of a ladder already placed, so a second one is not traced over the same
  // rail.
  if (posStartLaderDic.count(LadderKey(i, j))) return;
  if (!lc::RAIL_END.Has(arr.At(i, j))) return;
  std::vector<eng::Vec2> points{CellCenter(i, j)};
  MoveStepPos current{i, j, true}, previous;
  bool hasPrevious = false;
  // At most 29 steps, so a path has up to 30 points with the start. If no end turns up by then,
  // nothing is placed and no end is recorded.
  for (int step = 0; step < kMaxLadderSteps; ++step) {
    const MoveStepPos next = FindNextStepLadder(arr, current, hasPrevious ? &previous : nullptr);
    points.push_back(next.GetPos());
    if (next.end) {
      if (posStartLaderDic.count(LadderKey(next.i, next.j))) return;  // placed from its other end
      // Both ends are recorded, so whichever the caller reaches later returns at the first check.
      posStartLaderDic[LadderKey(i, j)] = j;
      posStartLaderDic[LadderKey(next.i, next.j)] = next.j;
      // Reversal changes the order of the points only; the object is still placed at (i, j). Get
      // reads a missing info cell as 0 instead of throwing.
      if (lc::REVERSE.Has(arrInfo.Get(i, j))) std::reverse(points.begin(), points.end());
      eng::GameObject* copy = Place(ladderPrefab, "ladderPrefab", prefabParent, eng::Vec3(CellCenter(i, j), 0));
      auto* ladder = copy->GetBehaviourInChildren<Ladder>();
      if (!ladder) throw std::runtime_error("ladderPrefab: the template has no Ladder");
      ladder->ladderType = Ladder::LadderType::MOVE_STEP;
      ladder->moveStepPos = std::move(points);
      return;
    }
    // previous must take the old cell before current advances, or the side of entry would be lost.
    previous = current;
    hasPrevious = true;
    current = next;
  }
}

eng::GameObject* Level::GetLastMileStone(eng::Vec3 playerPos) const {
  if (listMileStone.empty()) return nullptr;
  // Searches from the newest milestone back and skips handles whose object is gone. With
  // milestones at x 10, 40 and 80 and the player at 44, 40 + 5 is not yet passed, so the one at 10
  // is returned; at 46 it is the one at 40.
  for (auto it = listMileStone.rbegin(); it != listMileStone.rend(); ++it) {
    eng::GameObject* m = it->get();
    if (m && m->position().x + kMileStonePassedDistance < playerPos.x) return m;
  }
  // A player who has passed none gets the first milestone created.
  return listMileStone.front().get();
}
