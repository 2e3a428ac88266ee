// EnemyNhen: the spider and its thread (see the header).
#include "enemies/enemy_nhen.h"

#include <cmath>

#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "foundation/handler_list.h"

GAME_DEFINE_BEHAVIOUR(EnemyNhen)

namespace {
/// The thread is tied this far above the top of the path, units.
constexpr float kThreadAbove = 2;
}  // namespace

EnemyNhen::EnemyNhen() { killSound = ESound::ENEMY_FLY_DIE; }

void EnemyNhen::DescribeFields(eng::FieldList<EnemyNhen>& f) { f.add("line", &EnemyNhen::line); }

void EnemyNhen::Walk() {
  PlayAnim("Move");
  Enemy::Walk();
}

void EnemyNhen::LateUpdate() {
  // The thread follows in every state, the ready sequence and pauses too.
  PlaceLine();
}

void EnemyNhen::PlaceLine() {
  eng::GameObject* thread = line.get();
  if (!thread || moveStepPos.empty()) return;
  const eng::Vec3 p = gameObject().position();
  const eng::Vec3 tie{moveStepPos.front().x, moveStepPos.front().y + kThreadAbove, p.z};
  thread->SetPosition({(p.x + tie.x) * 0.5f, (p.y + tie.y) * 0.5f, p.z});
  thread->SetLocalScale({std::fabs(p.y - tie.y), 1, 1});
}

void EnemyNhen::PlayerJumpOnTop(LevelHero&) { EnemyDie(1); }

bool EnemyNhen::EnemyDie(int directDie) {
  if (died) return false;
  StopPatrol();
  if (eng::GameObject* thread = line.get()) {
    gameObject().scene()->Destroy(thread);
    line = {};
  }
  return PathPatrolEnemy::EnemyDie(directDie);
}
