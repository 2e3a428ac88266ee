// LeaderBoardItem: one row of the leaderboard. The player's own row has the
// warm background and reads "You"; the first three places show their medal
// instead of the number; the avatar is loaded from the row's link when it has
// one, and the country shows as its code.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object_ref.h"
#include "foundation/base_behaviour.h"
#include "online/messages/wire_records.h"

class LeaderBoardItem : public BaseBehaviour {
  GAME_BEHAVIOUR(LeaderBoardItem, BaseBehaviour)
 public:
  static constexpr const char* kTemplate = "Prefabs/LeaderBoardItem";

  eng::ObjectRef textName, avatar, imgFlag, textFlag, textRank, textTotalStar, imgBackground;
  /// 0 the others' rows, 1 the player's.
  std::vector<std::string> backgroundSprites;
  /// The medals of places 1, 2 and 3, objects under the row.
  std::vector<eng::ObjectRef> iconRanks;
  LeaderBoardItemInfo itemInfo;

  static void DescribeFields(eng::FieldList<LeaderBoardItem>& f);
  void DisplayData(const LeaderBoardItemInfo& info, const std::string& myPlayerId);
};
