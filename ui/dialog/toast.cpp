// Toast: the request, its hold time, and the view's hide routine.
#include "ui/dialog/toast.h"

#include <algorithm>

#include <utf8proc.h>

#include "engine/tween/tween_system.h"
#include "engine/ui/ui_text.h"
#include "foundation/handler_list.h"
#include "ui/localization/text_case.h"

GAME_DEFINE_BEHAVIOUR(ToastView)

namespace {
/// Characters (code points) of UTF-8 text; bytes when it is not valid UTF-8.
size_t CharCount(const std::string& text) {
  size_t n = 0;
  const auto* p = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  utf8proc_ssize_t left = static_cast<utf8proc_ssize_t>(text.size());
  while (left > 0) {
    utf8proc_int32_t cp = 0;
    utf8proc_ssize_t step = utf8proc_iterate(p, left, &cp);
    // A negative step marks an invalid sequence; the byte count of the whole text then replaces
    // the count so far. Stopping at zero also keeps the loop from running forever.
    if (step <= 0) return text.size();
    p += step;
    left -= step;
    ++n;
  }
  return n;
}
}  // namespace

std::shared_ptr<Toast> Toast::Create(std::string content, float fixTime) {
  auto toast = std::make_shared<Toast>();
  toast->content = std::move(content);
  toast->fixTime = fixTime;
  return toast;
}

void Toast::Close() {
  // Instance() would create a view just to close it, so IsAwake is asked first.
  if (ToastView::IsAwake()) ToastView::Instance()->Close();
}

void Toast::ShowDialog() { ToastView::Instance()->ShowDialog(Shared<Toast>()); }

float Toast::HoldSeconds(const std::string& content, float fixTime) {
  // An explicit time is used unclamped. Otherwise 10 characters give 0.6 s, raised to 2; 50 give 3
  // s; 100 give 6 s, cut to 5.
  if (fixTime != 0) return fixTime;
  return std::clamp(kSecondsPerChar * static_cast<float>(CharCount(content)), kMinAutoSeconds, kMaxAutoSeconds);
}

void ToastView::DescribeFields(eng::FieldList<ToastView>& f) {
  DescribeDialogFields(f);
  f.add("textContent", &ToastView::textContent).add("viewToast", &ToastView::viewToast);
}

void ToastView::Prepare() {
  if (viewToast) engine().tweens().KillTweensOf(viewToast.get());
  // Ends the Hide routine of the previous toast, whose timer would otherwise close the reused view
  // too early.
  StopAllRoutines();
  if (auto* text = textContent.As<eng::UiText>()) text->text = ToUpperUtf8(data->content);
}

// Runs after the scale-in, so the hold time does not include the opening effect.
void ToastView::Init() { hide_ = StartRoutine(Hide(Toast::HoldSeconds(data->content, data->fixTime))); }

eng::Routine ToastView::Hide(float holdSeconds) {
  co_await eng::WaitSecondsRealtime(holdSeconds);
  co_await eng::WaitSecondsRealtime(Toast::kTailSeconds);
  Close();
}
