// Dialog requests: the small record a caller fills and shows. Every request
// type has one view type (see base_dialog.h); Show() marks a dialog as open
// in DialogManager and hands the request to its view, which reports the
// user's choice through callbackAction as an integer action code.
//
//   DialogGamePause::Create([](std::optional<int> code) { ... })->Show();
//   DialogRevive::Create(cb)->IgnoreEffectClose().Show();
//
// Requests are shared: the view keeps the one it shows. Make them with the
// request type's Create (or std::make_shared); Show() on a request that is
// not owned by a shared_ptr is a programming error (std::logic_error).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

/// The result callback: one of the dialog's action codes (none for dialogs
/// without codes).
using DialogCallback = std::function<void(std::optional<int>)>;

class IAbstractDialogData {
 public:
  virtual ~IAbstractDialogData() = default;
  virtual const DialogCallback& GetCallbackAction() const = 0;
  virtual void SetCallbackAction(DialogCallback callback) = 0;
  virtual const std::function<void()>& GetOnDestroy() const = 0;
  virtual void SetOnDestroy(std::function<void()> onDestroy) = 0;
};

class AbstractDialogData : public IAbstractDialogData, public std::enable_shared_from_this<AbstractDialogData> {
 public:
  /// Show without the opening scale effect.
  bool ignoreEffectOpen = false;
  /// Close without the closing scale effect.
  bool ignoreEffectClose = false;
  /// A close of the view only marks the request as not showing; the view
  /// stays until the request's own Close clears this flag.
  bool ignoreClose = false;
  /// On screen: set by the view when it takes the request, cleared when a
  /// close is requested.
  bool showing = false;
  DialogCallback callbackAction;
  /// Set by Show; called by the view when it really closes.
  std::function<void()> OnDestroy;

  const DialogCallback& GetCallbackAction() const override { return callbackAction; }
  void SetCallbackAction(DialogCallback callback) override { callbackAction = std::move(callback); }
  const std::function<void()>& GetOnDestroy() const override { return OnDestroy; }
  void SetOnDestroy(std::function<void()> onDestroy) override { OnDestroy = std::move(onDestroy); }

  /// Hands this request to the view of its type.
  virtual void ShowDialog() = 0;
  /// Opens the dialog: DialogManager notes it, then ShowDialog.
  virtual void Show();
  /// The request's class name, as DialogManager::currentDialog shows it.
  virtual const char* ClassName() const = 0;

  AbstractDialogData& IgnoreEffectClose() {
    ignoreEffectClose = true;
    return *this;
  }
  AbstractDialogData& IgnoreEffectOpen() {
    ignoreEffectOpen = true;
    return *this;
  }
  AbstractDialogData& IgnoreClose() {
    ignoreClose = true;
    return *this;
  }

  /// Reports `code` through callbackAction when one is set.
  void Report(std::optional<int> code) const {
    if (callbackAction) callbackAction(code);
  }
  /// Reports a dialog's named answer as its integer code.
  template <class Answer>
    requires std::is_enum_v<Answer>
  void Report(Answer answer) const {
    Report(static_cast<int>(answer));
  }

 protected:
  /// This request as its own type, shared with the caller.
  template <class Self>
  std::shared_ptr<Self> Shared() {
    return std::static_pointer_cast<Self>(SharedBase());
  }

 private:
  std::shared_ptr<AbstractDialogData> SharedBase();
};
