// Toast: a short notice that closes itself. The text is shown in upper case
// for `fixTime` seconds, or when that is 0 for 0.06 s per character of the
// content kept between 2 and 5 s; then 0.5 s more before it closes. A toast
// shown while another is visible reuses the view: new text, timer restarted.
//
//   Toast::Create(Localization::GetTerm("get_reward_fail"))->Show();
//   Toast::Create("Saved", 2)->Show();   // 2.5 s on screen
#pragma once

#include <memory>
#include <string>

#include "engine/routines/routine.h"
#include "ui/dialog/abstract_dialog_data.h"
#include "ui/dialog/base_dialog.h"
#include "ui/dialog/template_attribute.h"

class Toast : public AbstractDialogData {
 public:
  /// Seconds on screen before the last 0.5 s; 0 = from the content's length.
  float fixTime = 0;
  std::string content;

  static std::shared_ptr<Toast> Create(std::string content, float fixTime = 0);
  /// Closes the toast on screen, if any.
  static void Close();

  void ShowDialog() override;
  const char* ClassName() const override { return "Toast"; }

  /// Seconds before the final 0.5 s for this content and fixTime.
  static float HoldSeconds(const std::string& content, float fixTime);
  static constexpr float kSecondsPerChar = 0.06f;
  static constexpr float kMinAutoSeconds = 2.f;
  static constexpr float kMaxAutoSeconds = 5.f;
  static constexpr float kTailSeconds = 0.5f;
};

class ToastView;
using ToastViewBase = BaseDialog<Toast, ToastView>;

class ToastView : public ToastViewBase {
  GAME_BEHAVIOUR(ToastView, ToastViewBase)
 public:
  static constexpr TemplateAttribute kTemplate{"Prefabs/Toast"};

  WidgetRef textContent{this, "textContent"};
  WidgetRef viewToast{this, "viewToast"};

  static void DescribeFields(eng::FieldList<ToastView>& f);

  void Prepare() override;
  void Init() override;
  bool TakesBackKey() const override { return false; }

 private:
  eng::Routine Hide(float holdSeconds);
  eng::RoutineId hide_;
};
