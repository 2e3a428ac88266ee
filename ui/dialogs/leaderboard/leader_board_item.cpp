/*
 * Fills one leaderboard row from a player's record. DisplayData sets every part anew on each call,
 * because the board reuses rows and a part left alone would still show the previous player. Parts
 * that aren't linked in the template are skipped.
 */
#include "ui/dialogs/leaderboard/leader_board_item.h"

#include "engine/core/fields.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "foundation/app_utils.h"
#include "foundation/handler_list.h"
#include "online/image/image_loader.h"
#include "ui/localization/localization.h"

GAME_DEFINE_BEHAVIOUR(LeaderBoardItem)

void LeaderBoardItem::DescribeFields(eng::FieldList<LeaderBoardItem>& f) {
  f.add("textName", &LeaderBoardItem::textName)
      .add("avatar", &LeaderBoardItem::avatar)
      .add("imgFlag", &LeaderBoardItem::imgFlag)
      .add("textFlag", &LeaderBoardItem::textFlag)
      .add("textRank", &LeaderBoardItem::textRank)
      .add("textTotalStar", &LeaderBoardItem::textTotalStar)
      .add("imgBackground", &LeaderBoardItem::imgBackground)
      .add("backgroundSprites", &LeaderBoardItem::backgroundSprites)
      .add("iconRanks", &LeaderBoardItem::iconRanks);
}

namespace {

void SetText(const eng::ObjectRef& ref, const std::string& text) {
  if (ref)
    if (auto* t = ref->GetBehaviour<eng::UiText>()) t->text = text;
}

}  // namespace

void LeaderBoardItem::DisplayData(const LeaderBoardItemInfo& info, const std::string& myPlayerId) {
  itemInfo = info;
  // An empty own id matches nobody. Otherwise records without an id would all count as the
  // player's.
  const bool mine = !myPlayerId.empty() && info.playerId == myPlayerId;
  const size_t look = mine ? 1 : 0;
  if (imgBackground && look < backgroundSprites.size())
    if (auto* image = imgBackground->GetBehaviour<eng::UiImage>()) image->picture = backgroundSprites[look];
  SetText(textName, mine ? Localization::GetTerm("you") : info.name);
  SetText(textTotalStar, AppUtils::FormatNumber(info.totalStar));
  // A medal needs a place from 1 to 3 and an icon for it. With only two icons, place 3 shows its
  // number instead.
  const bool medal = info.rank >= 1 && info.rank <= 3 && static_cast<size_t>(info.rank) <= iconRanks.size();
  // Rank 2 turns on the icon at index 1 and turns the others off, including one left from the
  // row's last use.
  for (size_t i = 0; i < iconRanks.size(); ++i)
    if (iconRanks[i]) iconRanks[i]->SetActive(medal && i + 1 == static_cast<size_t>(info.rank));
  // A rank of 0 or below reads as "-".
  SetText(textRank, medal ? "" : (info.rank > 0 ? std::to_string(info.rank) : "-"));
  // No flag pictures ship: the country shows as its two-letter code.
  if (imgFlag) imgFlag->SetActive(!info.countryCode.empty());
  SetText(textFlag, info.countryCode);
  // A reused row shows its character again until this player's picture is in.
  if (avatar)
    if (auto* loader = avatar->GetBehaviour<ImageLoader>()) loader->LoadUrl(info.avatar);
}
