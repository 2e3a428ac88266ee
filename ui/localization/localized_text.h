// LocalizedText: gives the UiText on its object the translation of `term`,
// so templates name terms instead of carrying English text. The text is set
// each time the object becomes active, so a language chosen later shows on
// the next opening; Refresh() applies it at once.
#pragma once

#include <string>

#include "engine/core/behaviour.h"

class LocalizedText : public eng::Behaviour {
  ENGINE_BEHAVIOUR(LocalizedText, eng::Behaviour)
 public:
  /// Term key in data/translations/<language>.json.
  std::string term;
  /// Show the text in upper case (titles and button labels).
  bool upperCase = false;

  static void DescribeFields(eng::FieldList<LocalizedText>& f);

  void OnEnable() override { Refresh(); }
  /// Writes the current translation into the UiText (nothing without one).
  void Refresh();
};
