// The heart offer: opened by the revive dialog when the player taps "use a
// heart" with none left. It offers a free heart for a rewarded video, the
// small shop on its heart items, or Close, and answers with ACTION_CLOSE,
// ACTION_OPEN_SHOP (the offer stays open under the shop) or
// ACTION_WATCH_VIDEO_COMPLETE (one heart given). A failed video shows the
// "get_reward_fail" toast and leaves the offer usable. Back acts as Close.
//
//   DialogConfirmBuyHeart::Create([&](std::optional<int> code) { ... })->Show();
#pragma once

#include <functional>
#include <memory>

#include "ui/dialog/abstract_dialog_data.h"
#include "ui/dialog/base_dialog.h"
#include "ui/dialog/template_attribute.h"

struct UpdateRewardEvent;
struct UpdateBuyEvent;
template <class T>
class HandlerList;

class DialogConfirmBuyHeart : public AbstractDialogData {
 public:
  static constexpr int ACTION_CLOSE = 0;
  static constexpr int ACTION_OPEN_SHOP = 1;
  static constexpr int ACTION_WATCH_VIDEO = 2;
  static constexpr int ACTION_WATCH_VIDEO_COMPLETE = 3;

  /// Where the hero died, world x in units: the video's description names it.
  float deathX = 0;

  explicit DialogConfirmBuyHeart(DialogCallback callback) { callbackAction = std::move(callback); }
  static std::shared_ptr<DialogConfirmBuyHeart> Create(DialogCallback callback);

  void ShowDialog() override;
  const char* ClassName() const override { return "DialogConfirmBuyHeart"; }
};

class DialogConfirmBuyHeartView;
using DialogConfirmBuyHeartViewBase = BaseDialog<DialogConfirmBuyHeart, DialogConfirmBuyHeartView>;

class DialogConfirmBuyHeartView : public DialogConfirmBuyHeartViewBase {
  GAME_BEHAVIOUR(DialogConfirmBuyHeartView, DialogConfirmBuyHeartViewBase)
 public:
  static constexpr TemplateAttribute kTemplate{"Prefabs/DialogConfirmBuyHeart"};

  WidgetRef btnWatchVideo{this, "btnWatchVideo"};
  WidgetRef btnOpenShop{this, "btnOpenShop"};
  WidgetRef btnClose{this, "btnClose"};
  WidgetRef textNumHeart{this, "textNumHeart"};

  /// Opens the small shop on its heart items over this offer and calls
  /// `onShopClosed` when the shop closes. Installed by the shop dialogs; while
  /// it is empty there is no shop and the shop button is hidden.
  static inline std::function<void(DialogCallback onShopClosed)> openHeartShop;

  static void DescribeFields(eng::FieldList<DialogConfirmBuyHeartView>& f);
  static void DescribeHandlers(HandlerList<DialogConfirmBuyHeartView>& h);

  void Prepare() override;

  // --- the buttons (public so menus and tests can press them by name) ---------
  void OnWatchVideoClick();
  void OnOpenShopClick();
  void OnCloseClick();

 protected:
  void OnViewCreate() override;
  void OnBackKey() override { OnCloseClick(); }
  void OnFrame() override;

 private:
  void OnUpdateReward(const UpdateRewardEvent& e);
  void OnUpdateBuy(const UpdateBuyEvent& e);
  void ShowHearts();
  void SetButtonsEnabled(bool enable);
  /// Reports `code`, then closes.
  void Finish(int code);

  /// A rewarded video was asked for and has not answered yet.
  bool waitingVideo_ = false;
};
