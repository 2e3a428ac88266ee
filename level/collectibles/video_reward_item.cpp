// VideoRewardItem (see the header).
#include "level/collectibles/video_reward_item.h"

#include "engine/core/fields.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/app_utils.h"
#include "foundation/handler_list.h"

// Turns the raw number pairs into one random reward at creation and later swaps the picture once
// the offer is watched.
GAME_DEFINE_BEHAVIOUR(VideoRewardItem)

void VideoRewardItem::DescribeFields(eng::FieldList<VideoRewardItem>& f) {
  f.add("values", &VideoRewardItem::values)
      .add("image", &VideoRewardItem::image)
      .add("watchedSprite", &VideoRewardItem::watchedSprite)
      .add("watched", &VideoRewardItem::watched);
}

void VideoRewardItem::OnCreate() {
  // Entries that are not a pair of a known type and an amount are skipped.
  std::vector<VideoRewardValue> usable;
  // For example {1, 5} is kept, while {3, 5} has an unknown type and {2} lacks an amount.
  for (const std::vector<int>& v : values)
    if (v.size() == 2 && v[0] >= 0 && v[0] <= static_cast<int>(VideoRewardValueType::BULLET))
      usable.push_back({static_cast<VideoRewardValueType>(v[0]), v[1]});
  // With no usable entry the pick keeps its default of zero coins.
  if (usable.empty()) return;
  value = usable[static_cast<size_t>(AppUtils::RandomInt(0, static_cast<int>(usable.size())))];
}

// The flag is set even when there is no picture to swap or no watched sprite is named.
void VideoRewardItem::MarkWatched() {
  watched = true;
  if (eng::GameObject* o = image.get())
    if (auto* pic = o->GetBehaviour<eng::SpriteRenderer>(); pic && !watchedSprite.empty()) pic->sprite = watchedSprite;
}
