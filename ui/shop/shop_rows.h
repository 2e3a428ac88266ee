// What the full shop and the small shop share: each fills scrolling rows of
// item cards made from templates, and shows the player's counts.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "foundation/app_utils.h"
#include "ui/dialog/widget_ref.h"

namespace shop_rows {

/// Removes every card of a row, so that a reopened shop shows today's catalogue.
void ClearChildren(eng::GameObject* row);

/// Lays cards out in a row inside a scroll view's content, left to right, and
/// sizes the content to them; a row shorter than the view is centred in it.
void LayOutRow(eng::GameObject* content, const std::vector<eng::GameObject*>& items, float width, float gap);

/// A card made from its template into a row; a template that fails is logged
/// under the dialog's name and skipped, so one bad card never empties the shop.
template <class Item>
Item* MakeItem(eng::GameObject* row, const char* templatePath, const char* dialogName) {
  if (!row) return nullptr;
  try {
    eng::GameObject* obj = row->scene()->Instantiate(templatePath, row);
    Item* item = obj->GetBehaviour<Item>();
    if (!item) item = obj->AddBehaviour<Item>();
    return item;
  } catch (const std::exception& error) {
    AppUtils::LogError(std::string(dialogName) + ": cannot make an item from " + templatePath + ": " + error.what());
    return nullptr;
  }
}

/// Fills a row with one card per entry that `wanted` accepts, keeps the cards
/// in `cards` and lays them out.
template <class Item, class Entries, class Wanted>
void FillRow(eng::GameObject* row, const Entries& entries, Wanted wanted, const char* dialogName, float width, float gap,
             std::vector<Item*>& cards) {
  std::vector<eng::GameObject*> placed;
  for (const auto& entry : entries) {
    if (!wanted(*entry)) continue;
    if (Item* item = MakeItem<Item>(row, Item::kTemplate, dialogName)) {
      item->DisplayData(entry);
      cards.push_back(item);
      placed.push_back(&item->gameObject());
    }
  }
  LayOutRow(row, placed, width, gap);
}

/// A count shown as the game formats numbers.
void ShowCount(const WidgetRef& widget, int64_t value);

}  // namespace shop_rows
