// GetReward: the request and the notice's filling and timed close.
#include "ui/dialogs/get_reward.h"

#include "engine/render/render_system.h"
#include "engine/render/sprite_cache.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "foundation/app_utils.h"
#include "foundation/handler_list.h"

GAME_DEFINE_BEHAVIOUR(GetRewardView)

std::shared_ptr<GetReward> GetReward::Create(int num, RewardType type, std::string content) {
  // The request only carries the values. The view reads them from data when it opens.
  auto reward = std::make_shared<GetReward>();
  reward->num = num;
  reward->type = type;
  reward->content = std::move(content);
  return reward;
}

void GetReward::ShowDialog() { GetRewardView::Instance()->ShowDialog(Shared<GetReward>()); }

void GetRewardView::DescribeFields(eng::FieldList<GetRewardView>& f) {
  DescribeDialogFields(f);
  f.add("icon", &GetRewardView::icon)
      .add("textNum", &GetRewardView::textNum)
      .add("textContent", &GetRewardView::textContent)
      .add("sprites", &GetRewardView::sprites)
      .add("btnClose", &GetRewardView::btnClose);
}

void GetRewardView::OnViewCreate() { WireClick(btnClose, [this] { Close(); }); }

void GetRewardView::Prepare() {
  const auto index = static_cast<size_t>(data->type);
  // The type's value picks the picture, so LEAF (5) needs at least six sprites. With a shorter
  // list the icon keeps the picture and size it had.
  if (auto* image = icon.As<eng::UiImage>(); image && index < sprites.size()) {
    image->picture = sprites[index];
    // The picture at its own size: one SVG unit is one reference pixel.
    const eng::Vec2 natural = engine().render().sprites().NaturalSize(image->picture);
    auto* rect = icon.As<eng::UiRect>();
    // A picture with no known size leaves the rect as it was, so the icon doesn't collapse to
    // nothing.
    if (rect && natural.x > 0 && natural.y > 0) rect->sizeDelta = natural;
  }
  if (auto* t = textNum.As<eng::UiText>()) t->text = "+" + AppUtils::FormatNumber(data->num);
  if (auto* t = textContent.As<eng::UiText>()) t->text = data->content;
}

void GetRewardView::Init() {
  // A countdown left from an earlier showing must end first, or it would close this notice before
  // its own time is up.
  StopAllRoutines();
  StartRoutine(CloseLater());
}

eng::Routine GetRewardView::CloseLater() {
  // The button and Back can close the notice before this wait ends, and Init stops the old wait
  // when the notice shows again.
  co_await eng::WaitSecondsRealtime(kShowSeconds);
  Close();
}
