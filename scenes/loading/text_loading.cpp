/*
 * Rewrites a UiText as a base string plus dots. Start captures the base from the widget;
 * afterwards Animate builds from strText, not from the shown text, so dots never pile up.
 */
#include "scenes/loading/text_loading.h"

#include "engine/core/fields.h"
#include "engine/ui/ui_text.h"
#include "foundation/handler_list.h"

GAME_DEFINE_BEHAVIOUR(TextLoading)

void TextLoading::DescribeFields(eng::FieldList<TextLoading>& f) { f.add("strText", &TextLoading::strText); }

void TextLoading::Start() {
  if (auto* text = gameObject().GetBehaviour<eng::UiText>()) strText = text->text;
  SetRunning(true);
}

void TextLoading::SetRunning(bool running) {
  // While inactive, SetText still stores strText, but no routine is stopped or started.
  if (!gameObject().activeInHierarchy()) return;
  StopRoutine(animation_);
  animation_ = {};
  if (running) animation_ = StartRoutine(Animate());
}

void TextLoading::SetText(const std::string& text) {
  strText = text;
  SetRunning(true);
}

eng::Routine TextLoading::Animate() {
  auto* text = gameObject().GetBehaviour<eng::UiText>();
  if (!text) co_return;
  // Three steps of growing dots, then one more beat on the last.
  static constexpr const char* kDots[] = {".", "..", "...", "..."};
  for (;;) {
    for (const char* dots : kDots) {
      // "Loading" cycles in 0.8 s, with "Loading..." held for the last 0.4 s.
      text->text = strText + dots;
      co_await eng::WaitSecondsRealtime(kStepSeconds);
    }
  }
}
