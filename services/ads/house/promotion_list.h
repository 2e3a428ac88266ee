// The studio's house promotions as the game server lists them (GET
// /promotions): {"promotions": [{"id", "title", "link", "weight",
// "pictures": [names or http(s) addresses]}]}. A list that does not parse is
// refused whole; a promotion out of shape is left out with its reason.
#pragma once

#include <string>
#include <vector>

namespace ads {

struct Promotion {
  std::string id;     ///< letters, digits, "_" and "-": also its cache folder's name
  std::string title;  ///< shown on the banner and the full-screen ad
  std::string link;   ///< opened when the player taps the ad
  int weight = 1;     ///< chance to be picked, relative to the others
  std::vector<std::string> pictures;  ///< names relative to the list's pictures, or addresses
};

struct PromotionList {
  std::vector<Promotion> promotions;
  std::vector<std::string> problems;  ///< one line per promotion left out
  std::string error;                  ///< the whole list was refused
};

PromotionList ParsePromotionList(const std::string& text);
/// A promotion drawn by weight; `roll` from [0, 1). nullptr when none.
const Promotion* PickByWeight(const std::vector<const Promotion*>& ready, double roll);

}  // namespace ads
