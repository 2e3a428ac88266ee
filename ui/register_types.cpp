// Behaviour types of the dialogs.
#include "ui/register_types.h"

#include "engine/core/type_registry.h"
#include "online/image/image_loader.h"
#include "ui/dialog/toast.h"
#include "ui/dialogs/dialog_confirm.h"
#include "ui/dialogs/dialog_confirm_buy_heart.h"
#include "ui/dialogs/dialog_game_over.h"
#include "ui/dialogs/dialog_game_pause.h"
#include "ui/dialogs/dialog_level_complete.h"
#include "ui/dialogs/dialog_revive.h"
#include "ui/dialogs/get_reward.h"
#include "ui/dialogs/dialog_edit_name.h"
#include "ui/dialogs/dialog_rate.h"
#include "ui/dialogs/dialog_setting.h"
#include "ui/dialogs/settings/key_binding_row.h"
#include "ui/dialogs/settings/language_select_item.h"
#include "ui/dialogs/leaderboard/dialog_leaderboard.h"
#include "ui/dialogs/leaderboard/leader_board_item.h"
#include "ui/links/open_url.h"
#include "ui/localization/localized_text.h"
#include "ui/rewards/dialog_daily_quest.h"
#include "ui/rewards/dialog_daily_reward.h"
#include "ui/rewards/dialog_home_reward.h"
#include "ui/rewards/dialog_wheel.h"
#include "ui/rewards/game_system.h"
#include "ui/shop/dialog_character_reward.h"
#include "ui/shop/dialog_shop.h"
#include "ui/shop/dialog_shop_mini.h"
#include "ui/shop/shop_character_item.h"
#include "ui/shop/shop_item.h"
#include "ui/session_dialogs_ui.h"
#include "ui/widgets/register_types.h"

// Run this before loading templates that name these types. A new dialog behaviour needs a line
// here besides its GAME_DEFINE_BEHAVIOUR.
void RegisterUiTypes(eng::TypeRegistry& registry) {
  // The shared widgets keep their own list, and this call brings it in, so a caller does not
  // register them separately.
  RegisterUiWidgetTypes(registry);
  registry.Register<LocalizedText>();
  registry.Register<OpenUrl>();
  registry.Register<ImageLoader>();
  registry.Register<DialogLeaderboardView>();
  registry.Register<LeaderBoardItem>();
  // A view and its cards are separate types, and both need a line: DialogDailyQuestView looks for
  // a DailyQuestItem on each card object and skips objects without one.
  registry.Register<DialogDailyQuestView>();
  registry.Register<DailyQuestItem>();
  registry.Register<ToastView>();
  // The views are registered, not their requests: a request such as DialogDailyQuest is made in
  // code by its Create().
  registry.Register<DialogGamePauseView>();
  registry.Register<DialogConfirmView>();
  registry.Register<DialogReviveView>();
  registry.Register<DialogConfirmBuyHeartView>();
  registry.Register<DialogGameOverView>();
  registry.Register<DialogLevelCompleteView>();
  registry.Register<GetRewardView>();
  registry.Register<DialogSettingView>();
  registry.Register<DialogEditNameView>();
  registry.Register<DialogRateView>();
  // The settings' rows are behaviours of their own, with fields such as language filled from data
  // through DescribeFields.
  registry.Register<LanguageSelectItem>();
  registry.Register<KeyBindingRow>();
  registry.Register<GameSystem>();
  registry.Register<DailyRewardItem>();
  registry.Register<DialogDailyRewardView>();
  registry.Register<HomeRewardItem>();
  registry.Register<DialogHomeRewardView>();
  registry.Register<WheelItem>();
  registry.Register<WheelLight>();
  registry.Register<DialogWheelView>();
  registry.Register<ShopItem>();
  registry.Register<ShopCharacterItem>();
  registry.Register<DialogShopView>();
  registry.Register<DialogShopMiniView>();
  registry.Register<DialogCharacterRewardView>();
  // Unlike the lines above, this takes no registry: it installs the session dialogs as a side
  // effect of registering the types.
  SessionDialogsUi::Install();
}
