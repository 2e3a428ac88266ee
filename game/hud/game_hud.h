// GameHud: the in-level heads-up display: score, coins, leaves, the level's
// stars, the level timer, the bullet count and the boss blood bar. The
// session (GameScene) calls the Show operations when a counter changes, which
// also pulse the counter; every frame the HUD also re-reads the session, so
// a restart or a revive shows the right numbers without a call. Numbers use
// the "#,##0" pattern. The views are objects of the HUD template, named in
// its fields.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object_ref.h"
#include "foundation/base_behaviour.h"

struct UpdateCoinEvent;
struct UpdateHeartEvent;
class TimeCountDown;
class View3Star;
template <class T>
class HandlerList;
namespace eng {
class UiText;
class UiImage;
}  // namespace eng

class GameHud : public BaseBehaviour {
  GAME_BEHAVIOUR(GameHud, BaseBehaviour)
 public:
  /// Counter pulses: scale factor and seconds to reach it, then a snap back.
  static constexpr float kCounterPulseSeconds = 0.05f;
  static constexpr float kCoinPulseScale = 1.1f;
  static constexpr float kLeafPulseScale = 1.2f;
  static constexpr float kScorePulseScale = 1.1f;
  static constexpr float kBulletPulseScale = 1.3f;
  static constexpr float kBulletPulseSeconds = 0.1f;

  // --- views (object paths inside the template) ---------------------------------
  eng::ObjectRef textScore, textCoin, textLeaf, textBullet;  ///< objects with a UiText
  eng::ObjectRef viewScore, viewCoin, viewLeaf;               ///< what pulses for each counter
  eng::ObjectRef view3Star;       ///< with a View3Star
  eng::ObjectRef timeCountDown;   ///< with a TimeCountDown (display only: the session's timer counts)
  eng::ObjectRef viewBossBlood;   ///< the boss bar's panel, hidden until the boss loses blood
  eng::ObjectRef bossBloodFill;   ///< with the UiImage whose fill shows the boss's blood
  /// On screens narrower than narrowWidth reference pixels (4:3 and the like)
  /// the stars leave the top row for a second row.
  eng::ObjectRef viewStars;
  eng::Vec2 starsPositionWide{0, 0};    ///< anchoredPosition in the top row
  eng::Vec2 starsPositionNarrow{0, 0};  ///< anchoredPosition in the second row
  float narrowWidth = 0;                ///< reference pixels; 0 keeps one row
  /// Seconds left under which the timer text takes lowTimeColor.
  float lowTimeSeconds = 30;
  eng::Color lowTimeColor{1, 0.36f, 0.3f, 1};

  static void DescribeFields(eng::FieldList<GameHud>& f);
  static void DescribeHandlers(HandlerList<GameHud>& h);

  void ShowScore(int score, bool pulse);
  void ShowCoin(int64_t coins, bool pulse);
  void ShowLeaf(int leaves, bool pulse);
  /// The level stars collected, without the star effect.
  void ShowStars(int stars);
  void ShowBullets(int bullets, bool pulse);
  /// Fill = current / total; the bar shows itself once current < total.
  void ShowBossBlood(int total, int current);
  void ShowTime(float secondsLeft);
  /// Re-reads every counter from the session (no pulses).
  void Refresh();

  void LateUpdate() override;

 protected:
  void OnCreate() override;
  void OnDestroying() override;

 private:
  void OnUpdateCoin(const UpdateCoinEvent& e);
  void OnUpdateHeart(const UpdateHeartEvent& e);
  void LinkToSession();
  void FitWidth();
  static eng::UiText* TextOf(const eng::ObjectRef& ref);
  void SetNumber(const eng::ObjectRef& text, int64_t value);
  void Pulse(const eng::ObjectRef& view, eng::Vec3 rest, float scale, float seconds);

  /// Local scales at creation: where each pulse snaps back to.
  eng::Vec3 restScaleScore_{1, 1, 1}, restScaleCoin_{1, 1, 1}, restScaleLeaf_{1, 1, 1}, restScaleBullet_{1, 1, 1};
  int shownStars_ = -1;
  std::map<const eng::UiText*, int64_t> shownNumbers_;  ///< the number each counter text shows
  eng::Color timeColor_{1, 1, 1, 1};  ///< the timer text's own colour
};
