// LocalizedText: gives the UiText on its object the translation of `term`,
// so templates name terms instead of carrying English text. The text is set
// each time the object becomes active and whenever the player changes the
// language, so every visible text switches at once; Refresh() applies it now.
#pragma once

#include <string>

#include "foundation/base_behaviour.h"

struct LanguageChangedEvent;
template <class T>
class HandlerList;

class LocalizedText : public BaseBehaviour {
  GAME_BEHAVIOUR(LocalizedText, BaseBehaviour)
 public:
  /// Term key in data/translations/<language>.json.
  std::string term;
  /// Show the text in upper case (titles and button labels).
  bool upperCase = false;

  static void DescribeFields(eng::FieldList<LocalizedText>& f);
  static void DescribeHandlers(HandlerList<LocalizedText>& h);

  void OnEnable() override { Refresh(); }
  /// Writes the current translation into the UiText (nothing without one).
  void Refresh();

 private:
  void OnLanguageChanged(const LanguageChangedEvent&) { Refresh(); }
};
