// The words and pictures the shop shows for an item: the icon and name term
// by product type, the video button's label, the toasts of a purchase and of
// a video reward, and the description a rewarded video carries.
#pragma once

#include <cstddef>
#include <string>

#include "progress/product_info.h"

namespace shop_texts {

struct ProductLook {
  size_t icon;       ///< index into a ShopItem's icons
  const char* term;  ///< name term
};
ProductLook LookOf(const ProductInfo& product);

/// `oneVideoTerm` ("free" or "get") for one video, else "num_video_watched"
/// with the videos watched and needed; upper case.
std::string VideoLabel(const char* oneVideoTerm, int watched, int needed);
/// "successfully" with the amount (the reveal: its own term with 1).
std::string BoughtToast(const ProductInfo& product);
/// The video reward's term of the product's type, with the amount.
std::string VideoRewardToast(const ProductInfo& product, int amount);
/// Level descriptor + selected level + ",Item_" + id ("Level_3,Item_vimbo.item.watchads.power").
std::string VideoDescription(const std::string& productId);

}  // namespace shop_texts
