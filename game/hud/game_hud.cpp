// GameHud: counter texts and pulses, stars, timer, bullets and the boss bar,
// and the link to the session.
#include "game/hud/game_hud.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"
#include "foundation/app_utils.h"
#include "foundation/events.h"
#include "foundation/handler_list.h"
#include "game/game_scene.h"
#include "progress/game_manager.h"
#include "ui/widgets/time_count_down.h"
#include "ui/widgets/view_3_star.h"

GAME_DEFINE_BEHAVIOUR(GameHud)

void GameHud::DescribeFields(eng::FieldList<GameHud>& f) {
  f.add("textScore", &GameHud::textScore)
      .add("textCoin", &GameHud::textCoin)
      .add("textLeaf", &GameHud::textLeaf)
      .add("textBullet", &GameHud::textBullet)
      .add("viewScore", &GameHud::viewScore)
      .add("viewCoin", &GameHud::viewCoin)
      .add("viewLeaf", &GameHud::viewLeaf)
      .add("view3Star", &GameHud::view3Star)
      .add("timeCountDown", &GameHud::timeCountDown)
      .add("viewBossBlood", &GameHud::viewBossBlood)
      .add("bossBloodFill", &GameHud::bossBloodFill)
      .add("viewStars", &GameHud::viewStars)
      .add("starsPositionWide", &GameHud::starsPositionWide)
      .add("starsPositionNarrow", &GameHud::starsPositionNarrow)
      .add("narrowWidth", &GameHud::narrowWidth)
      .add("lowTimeSeconds", &GameHud::lowTimeSeconds)
      .add("lowTimeColor", &GameHud::lowTimeColor);
}

void GameHud::DescribeHandlers(HandlerList<GameHud>& h) {
  h.Event(EventConst::UPDATE_COIN, &GameHud::OnUpdateCoin).Event(EventConst::UPDATE_HEART, &GameHud::OnUpdateHeart);
}

void GameHud::OnCreate() {
  // Rest scales are taken once here, before a pulse can have changed them, since Pulse both
  // multiplies them and returns to them. A view that is not set keeps {1, 1, 1}. The bullet
  // counter has no panel of its own, so its text object is what pulses.
  for (auto [ref, rest] : {std::pair{&viewScore, &restScaleScore_}, std::pair{&viewCoin, &restScaleCoin_},
                           std::pair{&viewLeaf, &restScaleLeaf_}, std::pair{&textBullet, &restScaleBullet_}})
    if (*ref) *rest = (*ref)->localScale();
  // Read before ShowTime can put lowTimeColor on the text, so the normal colour can be restored
  // later.
  if (eng::UiText* t = TextOf(timeCountDown)) timeColor_ = t->color;
  LinkToSession();
}

void GameHud::OnDestroying() {
  // Clears the link only while it still points here, so destroying an old HUD leaves a newer one's
  // link alone.
  if (GameManager::game && GameManager::game->hud == this) GameManager::game->hud = nullptr;
}

// Runs at creation and again on each Refresh, so a session that appears after the HUD is linked on
// the next frame.
void GameHud::LinkToSession() {
  if (GameManager::game && GameManager::game->hud != this) GameManager::game->hud = this;
}

// Both handlers ignore the event's content and read the current total from GameManager::me; the
// heart event updates the leaf counter.
void GameHud::OnUpdateCoin(const UpdateCoinEvent&) { ShowCoin(GameManager::me.coin, false); }
void GameHud::OnUpdateHeart(const UpdateHeartEvent&) { ShowLeaf(GameManager::me.leaf, false); }

eng::UiText* GameHud::TextOf(const eng::ObjectRef& ref) {
  return ref ? ref->GetBehaviour<eng::UiText>() : nullptr;
}

void GameHud::SetNumber(const eng::ObjectRef& text, int64_t value) {
  // Refreshed every frame: format only what changed.
  eng::UiText* t = TextOf(text);
  if (!t) return;
  // A text seen for the first time gets an entry and is always written. After that, 1200 followed
  // by 1200 returns early, while 1201, or a text that has become empty, is formatted again.
  auto [it, added] = shownNumbers_.try_emplace(t, value);
  if (!added && it->second == value && !t->text.empty()) return;
  it->second = value;
  t->text = AppUtils::FormatNumber(value);
}

void GameHud::Pulse(const eng::ObjectRef& view, eng::Vec3 rest, float scale, float seconds) {
  eng::GameObject* obj = view.get();
  if (!obj) return;
  eng::TweenSystem& tweens = engine().tweens();
  // The running pulse is stopped and the rest scale restored before the new one starts, so quick
  // pickups don't compound: two coin pulses peak at 1.1 each, not 1.21.
  tweens.KillTweensOf(obj);
  obj->SetLocalScale(rest);
  tweens.Scale(obj, rest * scale, seconds).OnComplete([obj, rest] { obj->SetLocalScale(rest); });
}

void GameHud::ShowScore(int score, bool pulse) {
  SetNumber(textScore, score);
  if (pulse) Pulse(viewScore, restScaleScore_, kScorePulseScale, kCounterPulseSeconds);
}

void GameHud::ShowCoin(int64_t coins, bool pulse) {
  SetNumber(textCoin, coins);
  if (pulse) Pulse(viewCoin, restScaleCoin_, kCoinPulseScale, kCounterPulseSeconds);
}

void GameHud::ShowLeaf(int leaves, bool pulse) {
  SetNumber(textLeaf, leaves);
  if (pulse) Pulse(viewLeaf, restScaleLeaf_, kLeafPulseScale, kCounterPulseSeconds);
}

void GameHud::ShowStars(int stars) {
  // shownStars_ starts at -1, so even a first count of 0 reaches the view; later calls with the
  // same count stop here.
  if (stars == shownStars_) return;
  shownStars_ = stars;
  if (View3Star* v = view3Star ? view3Star->GetBehaviour<View3Star>() : nullptr) v->SetStar(stars, false);
}

void GameHud::ShowBullets(int bullets, bool pulse) {
  SetNumber(textBullet, std::max(0, bullets));
  if (pulse) Pulse(textBullet, restScaleBullet_, kBulletPulseScale, kBulletPulseSeconds);
}

// With total 5 and current 2 the fill is 0.4; a current below 0 gives 0, and a total of 0 gives an
// empty bar instead of a division by zero. Nothing here hides the panel again once it is shown.
void GameHud::ShowBossBlood(int total, int current) {
  if (eng::UiImage* fill = bossBloodFill ? bossBloodFill->GetBehaviour<eng::UiImage>() : nullptr)
    fill->fillAmount = total > 0 ? std::clamp(static_cast<float>(current) / static_cast<float>(total), 0.f, 1.f) : 0.f;
  if (current < total && viewBossBlood) viewBossBlood->SetActive(true);
}

void GameHud::ShowTime(float secondsLeft) {
  TimeCountDown* timer = timeCountDown ? timeCountDown->GetBehaviour<TimeCountDown>() : nullptr;
  if (!timer) return;
  timer->running = false;  // the session's timer counts; this one only shows it
  timer->ShowRemain(secondsLeft);
  // Set on each call, so the colour returns to normal when time is added or the level restarts.
  // Exactly lowTimeSeconds left still counts as normal.
  if (eng::UiText* t = TextOf(timeCountDown)) t->color = secondsLeft < lowTimeSeconds ? lowTimeColor : timeColor_;
}

// Without a session the counters keep what they last showed.
void GameHud::Refresh() {
  LinkToSession();
  const GameScene* game = GameManager::game;
  if (!game) return;
  SetNumber(textScore, game->score);
  SetNumber(textCoin, GameManager::me.coin);
  SetNumber(textLeaf, GameManager::me.leaf);
  SetNumber(textBullet, std::max(0, game->numBullet));
  ShowStars(game->CalcNumStar());
  // Before the attempt's timer starts the whole level time is shown.
  ShowTime(game->state == GameState::READY && !game->timerRunning ? game->timeMax : std::max(0.f, game->timeRemain));
}

void GameHud::FitWidth() {
  eng::UiRect* root = gameObject().GetBehaviour<eng::UiRect>();
  eng::UiRect* stars = viewStars ? viewStars->GetBehaviour<eng::UiRect>() : nullptr;
  const float scale = engine().ui().scaleFactor();
  if (!root || !stars || narrowWidth <= 0 || scale <= 0) return;
  // Screen pixels divided by the UI scale give reference pixels: 1536 at scale 1.5 is 1024, which
  // a narrowWidth of 1100 would treat as narrow. Checked every frame, so a resized window moves
  // the stars too.
  const float width = root->screenRect().w / scale;
  stars->anchoredPosition = width < narrowWidth ? starsPositionNarrow : starsPositionWide;
}

void GameHud::LateUpdate() {
  FitWidth();
  Refresh();
}
