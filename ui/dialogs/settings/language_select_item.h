// LanguageSelectItem: one language of the settings' language list: its
// display name (upper case) on its button, and a background that marks the
// running language.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/base_behaviour.h"

class LanguageSelectItem : public BaseBehaviour {
  GAME_BEHAVIOUR(LanguageSelectItem, BaseBehaviour)
 public:
  /// The localisation's language name ("English", "Vietnamese").
  std::string language;
  /// What the list shows ("English", "Tiếng Việt").
  std::string strLanguage;
  /// Background pictures: [0] another language, [1] the running one.
  std::vector<std::string> spriteBgs;
  /// Called when the item is chosen (the dialog sets it).
  std::function<void(LanguageSelectItem&)> actionSelect;

  static void DescribeFields(eng::FieldList<LanguageSelectItem>& f);

  /// The background for whether this is the running language (compared ignoring case).
  void ShowBackground();
  bool IsCurrent() const;

 protected:
  void OnCreate() override;
};
