// UseSkillItem: a HUD button of a stored item, the power item (start big) or
// the bullet item (big with bullet mode). It shows how many the profile
// stores (the count badge, or the buy badge at 0). A tap in play uses one:
// a power item is spent, a bullet item needs bullets in the attempt and
// spends none. With none stored it first buys one pack with coins when the
// player has enough, and with still none it opens the small shop (pausing
// the game until the shop answers); where the small shop cannot open, the
// tap does nothing more. What using the item does is the session's
// (usedAction).
#pragma once

#include <functional>
#include <string>

#include "engine/core/object_ref.h"
#include "foundation/base_behaviour.h"

struct UpdateBuyEvent;
template <class T>
class HandlerList;

class UseSkillItem : public BaseBehaviour {
  GAME_BEHAVIOUR(UseSkillItem, BaseBehaviour)
 public:
  /// Stored in data, so the values are fixed.
  enum class UseSkillItemType { POWER = 0, BULLET = 1 };

  eng::ObjectRef textNum;   ///< with the UiText of the count
  eng::ObjectRef obNum;     ///< shown while the count is above 0
  eng::ObjectRef obAdd;     ///< shown while it is 0
  eng::ObjectRef btnClick;  ///< with the BaseButton tapped ("" is this object)
  /// Which item (its `type`; every behaviour's type() is its class).
  UseSkillItemType itemType = UseSkillItemType::POWER;
  /// The key that taps the button, by its name ("Digit1"); "" for none.
  std::string key;
  /// What using the item does (the session sets it).
  std::function<void()> usedAction;

  static void DescribeFields(eng::FieldList<UseSkillItem>& f);
  static void DescribeHandlers(HandlerList<UseSkillItem>& h);

  /// How many the profile stores: power items, or bullets.
  int Count() const;
  /// Shows the count, and the count or the buy badge.
  void ShowNum();
  /// The tap: use one, or buy a pack first, or open the small shop.
  void Click();

  void OnEnable() override;
  void Update() override;

 private:
  /// One pack bought with coins; false when none is offered or coins are short.
  bool BuyPackWithCoins();
  /// Spends or checks as the item needs, then runs usedAction; false when it could not.
  bool Use();
  void OpenShopMini();
  void OnUpdateBuy(const UpdateBuyEvent& e);

  bool bound_ = false;
};
