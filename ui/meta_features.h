// The meta game's doors, one call each, for the scenes whose buttons open
// them (the home scene, the level select, the pause dialog) and for their
// badges. Each opens its dialog over whatever is on screen.
//
//   meta_features::OpenShop(DialogShop::CHARACTER_SELECTED);
//   badge.SetActive(meta_features::HasFreeSpin());
#pragma once

#include "ui/dialog/abstract_dialog_data.h"
#include "ui/shop/dialog_shop.h"
#include "ui/shop/dialog_shop_mini.h"

namespace meta_features {

void OpenShop(DialogShop::ViewSelected tab = DialogShop::SKILL_SELECTED, DialogCallback callback = nullptr);
void OpenShopMini(DialogShopMini::ShowOption option, DialogCallback callback = nullptr);
void OpenWheel(DialogCallback callback = nullptr);
void OpenDailyReward(DialogCallback callback = nullptr);
/// The home reward offer, only while a rewarded video can be shown; false when not opened.
bool OpenHomeReward(DialogCallback callback = nullptr);
/// The character offer after winning `level` when its rules allow; false when none is offered.
bool OfferCharacterAfter(int level, DialogCallback callback);

/// Connects the shop buttons of the pause and level-complete dialogs to the
/// full shop and the heart offer's to the small heart shop. Once, at start-up.
void InstallShopDoors();

/// The daily reward's badge, and the home scene's offer on opening.
bool DailyRewardDue();
/// The wheel's badge.
bool HasFreeSpin();

}  // namespace meta_features
