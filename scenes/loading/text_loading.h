// TextLoading: the "Loading" line of a loading screen, with dots that come
// one by one (".", "..", "...", a beat on "...") every 0.2 s and start over.
// It remembers the text it showed when it started, so a translated term put
// there by a LocalizedText is what gets the dots.
#pragma once

#include <string>

#include "engine/routines/routine.h"
#include "foundation/base_behaviour.h"

class TextLoading : public BaseBehaviour {
  GAME_BEHAVIOUR(TextLoading, BaseBehaviour)
 public:
  /// Seconds each step of the dots shows.
  static constexpr float kStepSeconds = 0.2f;

  /// The text the widget showed when it started (or was last given).
  std::string strText;

  static void DescribeFields(eng::FieldList<TextLoading>& f);

  /// Stops the dots; when `running`, starts them again from one dot. Only
  /// while the widget's object is active.
  void SetRunning(bool running);
  /// A new base text (the language changed), dots restarted.
  void SetText(const std::string& text);

  void Start() override;

 private:
  eng::Routine Animate();
  eng::RoutineId animation_;
};
