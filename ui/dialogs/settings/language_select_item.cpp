/*
 * Shows the upper-cased display name, forwards a tap to the handler its owner supplied, and picks
 * the background by comparing the row's language with the running one.
 */
#include "ui/dialogs/settings/language_select_item.h"

#include "engine/core/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "foundation/app_utils.h"
#include "foundation/handler_list.h"
#include "ui/localization/localization.h"
#include "ui/localization/text_case.h"
#include "ui/widgets/base_button.h"

GAME_DEFINE_BEHAVIOUR(LanguageSelectItem)

void LanguageSelectItem::DescribeFields(eng::FieldList<LanguageSelectItem>& f) {
  f.add("language", &LanguageSelectItem::language)
      .add("strLanguage", &LanguageSelectItem::strLanguage)
      .add("spriteBgs", &LanguageSelectItem::spriteBgs);
}

void LanguageSelectItem::OnCreate() {
  if (auto* text = gameObject().GetBehaviourInChildren<eng::UiText>()) text->text = ToUpperUtf8(strLanguage);
  // The handler is tested at the tap, not here, so the owner may set actionSelect after creation.
  if (auto* button = gameObject().GetBehaviour<BaseButton>())
    if (eng::Button* widget = button->button())
      widget->onClick.push_back([this](const eng::PointerEvent&) {
        if (actionSelect) actionSelect(*this);
      });
  ShowBackground();
}

bool LanguageSelectItem::IsCurrent() const {
  // Both sides become codes first, so a row named "Vietnamese" matches a stored "vi".
  return Localization::LanguageCode(language) == Localization::LanguageCode(AppUtils::GetLanguage());
}

void LanguageSelectItem::ShowBackground() {
  const size_t index = IsCurrent() ? 1 : 0;
  // Without a picture for the index, the image keeps its present one.
  if (auto* image = gameObject().GetBehaviour<eng::UiImage>(); image && index < spriteBgs.size())
    image->picture = spriteBgs[index];
}
