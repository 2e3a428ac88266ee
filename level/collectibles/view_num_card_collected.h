// ViewNumCardCollected: the HUD's card counter. Hidden until a card is
// collected; then it shows the character's face and how many of the cards
// that unlock it are collected ("3/10").
#pragma once

#include <string>
#include <vector>

#include "engine/core/object_ref.h"
#include "foundation/base_behaviour.h"

struct CollectCardEvent;
template <class T>
class HandlerList;

class ViewNumCardCollected : public BaseBehaviour {
  GAME_BEHAVIOUR(ViewNumCardCollected, BaseBehaviour)
 public:
  /// The face (a UiImage) and the count (a UiText).
  eng::ObjectRef imgIconCharacter, textNumCardCollected;
  /// The face picture of each character, by id.
  std::vector<std::string> characterPictures;

  static void DescribeFields(eng::FieldList<ViewNumCardCollected>& f);
  static void DescribeHandlers(HandlerList<ViewNumCardCollected>& h);

  void OnCollectCard(const CollectCardEvent& e);
  void OnEnable() override;
  void Update() override;

 private:
  bool showing_ = false;
  bool hideAtNextFrame_ = false;
};
