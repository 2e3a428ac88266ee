// ScoreUp (see the header).
#include "level/collectibles/score_up.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/render/text_renderer.h"
#include "engine/tween/tween_system.h"
#include "foundation/app_utils.h"
#include "foundation/handler_list.h"
#include "level/level_hero.h"
#include "level/level_session.h"
#include "level/object_pool.h"

// Shows a score as text that rises, waits and returns to its pool. ShowUp writes the text, asks
// Target for the end point, then starts a tween for the movement and a routine for the lifetime.
GAME_DEFINE_BEHAVIOUR(ScoreUp)

void ScoreUp::DescribeFields(eng::FieldList<ScoreUp>& f) {
  f.add("textScore", &ScoreUp::textScore)
      .add("distanceMove", &ScoreUp::distanceMove)
      .add("timeMove", &ScoreUp::timeMove)
      .add("timeDelay", &ScoreUp::timeDelay)
      .add("maxY", &ScoreUp::maxY);
}

eng::Vec3 ScoreUp::Target(eng::Vec3 p, const float* heroX) const {
  // With the hero at x 5, a text at 4 drifts to 3; one at exactly 5 goes right, to 6.
  const float d = !heroX ? 0.f : p.x < *heroX ? -1.f : 1.f;
  const float start = p.y + kStartAbove;
  // With the defaults, y 2 starts at 3.5 and rises to 6.5, y 7 is cut off at 10, and y 9 starts at
  // 10.5 and stays level.
  const float y = start > maxY ? start : std::min(start + distanceMove, maxY);
  return {p.x + d, y, p.z};
}

void ScoreUp::ShowUp(int score, eng::Vec3 position) {
  eng::GameObject* o = textScore ? textScore.get() : &gameObject();
  if (auto* text = o->GetBehaviour<eng::TextRenderer>()) {
    text->text = AppUtils::FormatNumber(score);
    text->color.a = kOpacity;
  }
  LevelHero* hero = LevelSession::current ? LevelSession::current->Hero() : nullptr;
  float heroX = hero ? hero->Position().x : 0;
  const eng::Vec3 target = Target(position, hero ? &heroX : nullptr);
  gameObject().SetPosition({position.x, position.y + kStartAbove, position.z});
  // Must come before the new Move, or a leftover tween would drag a reused text toward its old
  // target.
  engine().tweens().KillTweensOf(&gameObject());
  engine().tweens().Move(&gameObject(), target, timeMove);
  StopRoutine(show_);
  show_ = StartRoutine(ShowRoutine());
}

eng::Routine ScoreUp::ShowRoutine() {
  co_await eng::WaitSeconds(timeMove + timeDelay);
  if (ObjectPool* pools = ObjectPool::INSTANCE.get()) pools->RemoveScoreUp(this);
  else gameObject().SetActive(false);
}
