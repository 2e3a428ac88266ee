// VideoRewardItem: an offer of one reward (coins, power items or bullets)
// for a rewarded video, picked at random from its list when it is made. It
// only holds the pick and its looks; what shows the offer and grants it is
// the caller's.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object_ref.h"
#include "foundation/base_behaviour.h"

class VideoRewardItem : public BaseBehaviour {
  GAME_BEHAVIOUR(VideoRewardItem, BaseBehaviour)
 public:
  enum class VideoRewardValueType { COIN = 0, POWER = 1, BULLET = 2 };
  struct VideoRewardValue {
    VideoRewardValueType type = VideoRewardValueType::COIN;
    int num = 0;
  };
  /// The rewards it may offer, as pairs of type and amount in data: [[0, 50], [2, 3]].
  std::vector<std::vector<int>> values;
  /// The offer's picture, and the picture shown once the video was watched.
  eng::ObjectRef image;
  std::string watchedSprite;
  bool watched = false;
  /// The pick.
  VideoRewardValue value;

  static void DescribeFields(eng::FieldList<VideoRewardItem>& f);
  /// Marks it watched and shows the watched picture.
  void MarkWatched();

 protected:
  void OnCreate() override;
};
