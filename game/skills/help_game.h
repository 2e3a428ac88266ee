// HelpGame: the first-time help shown once before the very first level
// starts. Three pages, one after the other, each a child object named after
// its page ("HelpGame1" to "HelpGame3") under `animator`; the next button (or
// a tap of Enter, Space, jump or B, counted on the release) turns
// to the next page, and on the last page it calls the finish callback. The
// button ignores taps for a moment after each one, so a double tap cannot
// skip a page unread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/object_ref.h"
#include "engine/routines/routine.h"
#include "engine/tween/tween.h"
#include "foundation/base_behaviour.h"

class BaseButton;

class HelpGame : public BaseBehaviour {
  GAME_BEHAVIOUR(HelpGame, BaseBehaviour)
 public:
  static constexpr int kPageCount = 3;
  /// Taps on the next button are ignored this long after each one (s).
  static constexpr float kNextLockSeconds = 0.6f;
  /// A page pops in over this time (s).
  static constexpr float kPagePopSeconds = 0.2f;

  eng::ObjectRef animator;  ///< holds the pages, children named "HelpGame1" to "HelpGame3"
  eng::ObjectRef btnNext;   ///< with the BaseButton that turns the page
  int helpIdex = 0;         ///< the page showing, 0 to 2
  /// Called when the last page is left (the session starts play).
  std::function<void()> finish;

  static void DescribeFields(eng::FieldList<HelpGame>& f);

  /// Shows the first page and remembers what to do at the end.
  void StartShowHelp(std::function<void()> onFinish);
  /// The next button's action.
  void OnNextClick();
  /// The page object named `state`, or null.
  eng::GameObject* Page(const std::string& state) const;
  /// Whether the next button takes taps now.
  bool nextEnabled() const;

  void Update() override;

 protected:
  void OnCreate() override;

 private:
  /// Shows the page named `state` and hides the others.
  void Play(const std::string& state);
  eng::Routine UnlockNextLater();
  BaseButton* NextButton() const;
  void BindNext();

  bool bound_ = false;
  bool locked_ = false;
  bool watching_ = false;
  uint32_t armedKeys_ = 0;
  eng::RoutineId unlock_{};
  eng::Tween pop_;
};
