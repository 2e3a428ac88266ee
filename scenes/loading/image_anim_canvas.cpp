/*
 * Flips a UiImage through picture paths with a looping routine. Start and SetRunning both launch
 * Animate, and animation_ holds its id so a restart can replace it.
 */
#include "scenes/loading/image_anim_canvas.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/ui/ui_image.h"
#include "foundation/handler_list.h"

GAME_DEFINE_BEHAVIOUR(ImageAnimCanvas)

namespace {
/// Shorter frames would only be skipped between two drawn frames.
constexpr float kMinPeriod = 1.f / 120;
}  // namespace

void ImageAnimCanvas::DescribeFields(eng::FieldList<ImageAnimCanvas>& f) {
  f.add("sprites", &ImageAnimCanvas::sprites)
      .add("image", &ImageAnimCanvas::image)
      .add("period", &ImageAnimCanvas::period)
      .add("running", &ImageAnimCanvas::running);
}

void ImageAnimCanvas::Start() {
  if (running) SetRunning(true);
}

void ImageAnimCanvas::SetRunning(bool run) {
  running = run;
  // Stopping first keeps two loops from writing the same picture. On an inactive object only the
  // flag is stored.
  StopRoutine(animation_);
  animation_ = {};
  if (run && gameObject().activeInHierarchy()) animation_ = StartRoutine(Animate());
}

eng::Routine ImageAnimCanvas::Animate() {
  eng::GameObject* target = image ? image.get() : &gameObject();
  auto* picture = target ? target->GetBehaviour<eng::UiImage>() : nullptr;
  if (!picture || sprites.empty()) co_return;
  for (;;) {
    for (size_t i = 0; i < sprites.size(); ++i) {
      frame_ = static_cast<int>(i);
      picture->picture = sprites[i];
      // The period is read anew for each frame; zero or a negative value waits 1/120 s, so the
      // loop still yields.
      co_await eng::WaitSecondsRealtime(std::max(period, kMinPeriod));
    }
  }
}
