// BaseDialog<Request, View>: the on-screen side of a dialog. One view per
// type (SingletonTemplate<View>); it takes a request, fills itself (Prepare),
// scales its inner panel `dialog` in over 0.3 s and then starts (Init); on
// Close it scales the panel out over 0.2 s and destroys its object. Showing a
// request while the close effect plays cancels the close and reuses the view.
//
// A concrete view (the alias keeps the comma out of the macro):
//   class DialogGamePauseView;
//   using DialogGamePauseViewBase = BaseDialog<DialogGamePause, DialogGamePauseView>;
//   class DialogGamePauseView : public DialogGamePauseViewBase {
//     GAME_BEHAVIOUR(DialogGamePauseView, DialogGamePauseViewBase)
//     static constexpr TemplateAttribute kTemplate{"Prefabs/DialogGamePause"};
//     static void DescribeFields(eng::FieldList<DialogGamePauseView>& f);  // calls DescribeDialogFields
//     void OnViewCreate() override;   // wire buttons
//     void Prepare() override; void Init() override; void OnBackKey() override;
//   };
// The effects run on unscaled time, so a dialog opened while the game's time
// scale is 0 still animates.
#pragma once

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/scene.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/ui_rect.h"
#include "ui/dialog/dialog_view_common.h"
#include "ui/dialog/singleton_template.h"
#include "ui/dialog/widget_ref.h"

template <class Request>
class IDialogView {
 public:
  virtual ~IDialogView() = default;
  virtual void ShowDialog(std::shared_ptr<Request> request) = 0;
};

template <class Request, class View>
class BaseDialog : public SingletonTemplate<View>,
                   public IDialogView<Request>,
                   public WidgetOwner,
                   public DialogViewCommon {
 public:
  /// The request being shown.
  std::shared_ptr<Request> data;
  /// The inner panel the effects scale; without it the view opens and closes at once.
  WidgetRef dialog{this, "dialog", WidgetRef::kOptional};
  /// A close is in progress (set by Close, cleared when shown again).
  bool closing = false;

  /// Fills the view from `data` (nothing in the base).
  virtual void Prepare() {}
  /// Starts the view's behaviour once the open effect is over (nothing in the base).
  virtual void Init() {}
  void ShowDialog(std::shared_ptr<Request> request) override;
  virtual void Close();

  bool IsOpen() const override {
    return data && !closing && this->gameObject().activeInHierarchy() && !this->gameObject().destroyPending();
  }
  /// The button the keyboard focus is on, or nullptr while it is hidden.
  eng::Button* focusedButton() const { return focus_.focused(); }
  /// The running close effect (empty when none).
  const eng::Tween& closeEffect() const { return closeTween_; }

  /// The base's template fields; call from the view's DescribeFields.
  static void DescribeDialogFields(eng::FieldList<View>& f) { f.template add<WidgetRef>("dialog", &View::dialog); }

  void Update() override;

 protected:
  /// The view's creation work: wiring buttons. Runs once, before the first
  /// Prepare, when every object of the template has been created (a view
  /// behaviour on the template's root is created before the buttons under it
  /// have made their pointer widgets).
  virtual void OnViewCreate() {}
  /// The Back key went down while this is the top open view.
  virtual void OnBackKey() {}
  /// Per-frame work of the view (after the Back key check).
  virtual void OnFrame() {}
  void OnCreate() override;

 private:
  void DestroyView() { this->gameObject().scene()->Destroy(&this->gameObject()); }

  eng::Tween openTween_, closeTween_;
  eng::FocusNavigator focus_{FocusStyle()};
  uint64_t shownFrame_ = 0;
  bool viewCreated_ = false;
};

template <class Request, class View>
void BaseDialog<Request, View>::OnCreate() {
  ReportMissingWidgets(View::StaticType().name, ResolveWidgets(this->gameObject()));
}

template <class Request, class View>
void BaseDialog<Request, View>::ShowDialog(std::shared_ptr<Request> request) {
  if (!request || request->showing) return;
  request->showing = true;
  dialog.SetActive(true);
  closing = false;
  this->gameObject().SetActive(true);
  closeTween_.Kill();
  openTween_.Kill();
  data = std::move(request);
  if (!viewCreated_) {
    viewCreated_ = true;
    OnViewCreate();
  }
  eng::Engine& engine = this->engine();
  // The key that opened the dialog must not also answer it in this frame.
  shownFrame_ = engine.clock().frameCount();
  // Outside a frame a close destroys the view at once: watch its life.
  std::weak_ptr<char> alive = this->lifeToken().Watch();
  Prepare();
  if (alive.expired() || closing) return;
  if (auto* rect = this->gameObject().template GetBehaviour<eng::UiRect>()) rect->StretchToParent();
  eng::GameObject* panel = dialog.get();
  if (!panel || data->ignoreEffectOpen) {
    if (panel) panel->SetLocalScale({1, 1, 1});
    Init();
    return;
  }
  panel->SetLocalScale({0, 0, 1});
  openTween_ = engine.tweens().Scale(panel, eng::Vec3{1, 1, 1}, kOpenSeconds).SetUnscaled().OnComplete([this] { Init(); });
}

template <class Request, class View>
void BaseDialog<Request, View>::Close() {
  if (closing) return;  // already on its way out: OnDestroy runs once
  closing = true;
  if (data) {
    data->showing = false;
    if (data->ignoreClose) {
      closing = false;
      return;
    }
    try {
      if (data->OnDestroy) data->OnDestroy();
    } catch (...) {
      // The view always finishes closing.
    }
  }
  openTween_.Kill();
  eng::GameObject* panel = dialog.get();
  if (panel && !(data && data->ignoreEffectClose)) {
    panel->SetLocalScale({1, 1, 1});
    closeTween_ = this->engine().tweens().Scale(panel, eng::Vec3{0, 0, 1}, kCloseSeconds).SetUnscaled().OnComplete([this] {
      DestroyView();
    });
    return;
  }
  DestroyView();
}

template <class Request, class View>
void BaseDialog<Request, View>::Update() {
  eng::Engine& engine = this->engine();
  if (IsOpen() && TakesBackKey() && engine.clock().frameCount() > shownFrame_ && BackKeyPressed(engine) &&
      IsTopView(this->gameObject()))
    OnBackKey();
  if (IsOpen() && UsesKeyboardFocus() && engine.clock().frameCount() > shownFrame_ && IsTopView(this->gameObject()))
    focus_.Update(engine, this->gameObject(), ButtonOf(DefaultFocus()));
  if (!closing) OnFrame();
}
