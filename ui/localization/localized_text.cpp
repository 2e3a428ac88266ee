// LocalizedText: the term's translation into the sibling UiText.
#include "ui/localization/localized_text.h"

#include "engine/core/fields.h"
#include "engine/ui/ui_text.h"
#include "foundation/events.h"
#include "foundation/handler_list.h"
#include "ui/localization/localization.h"
#include "ui/localization/text_case.h"

GAME_DEFINE_BEHAVIOUR(LocalizedText)

void LocalizedText::DescribeFields(eng::FieldList<LocalizedText>& f) {
  f.add("term", &LocalizedText::term).add("upperCase", &LocalizedText::upperCase);
}

void LocalizedText::DescribeHandlers(HandlerList<LocalizedText>& h) {
  h.Event(EventConst::UPDATE_LANGUAGE, &LocalizedText::OnLanguageChanged);
}

void LocalizedText::Refresh() {
  // An object without a term keeps whatever text it already has.
  if (term.empty()) return;
  eng::UiText* text = gameObject().GetBehaviour<eng::UiText>();
  if (!text) return;
  // GetTerm falls back to English and then to the key, so a missing translation shows its key.
  // Upper-casing comes after the look-up, because keys are matched exactly as written.
  std::string value = Localization::GetTerm(term);
  text->text = upperCase ? ToUpperUtf8(value) : value;
}
