// A daily quest is a level of its own, delivered in the daily quests' bundle
// as "DailyQuest" + level, with no built-in copy. The daily-quest dialog
// selects one and opens the game scene, which builds it instead of a level
// of the map; it is played outside the map's modes, so it unlocks nothing
// and keeps no stars of the map.
#pragma once

#include <optional>
#include <string>

namespace daily_quest {

/// The quest level's template text, when its bundle is loaded and holds it.
std::optional<std::string> Template(int level);
/// Selects quest `level` for the next game scene.
void Select(int level);
/// The selected quest level, 0 when none is.
int Selected();
void Clear();

}  // namespace daily_quest
