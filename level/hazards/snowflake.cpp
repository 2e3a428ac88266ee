// Snowflake and SnowflakeBox: falling snow (see the header).
#include "level/hazards/snowflake.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "foundation/app_utils.h"
#include "foundation/constant.h"
#include "foundation/handler_list.h"
#include "foundation/tags_and_layers.h"
#include "level/hazards/hazard_context.h"
#include "level/level_hero.h"

// Makes snow from an emitter and flakes that then look after themselves. SnowflakeBox runs a
// one-second routine that calls Emit, while its Update keeps the emitter over the hero. A flake
// moves through Step while falling is set, and trigger contacts clear or restore that flag. It is
// destroyed by Melt after a landing, or by Update once below the screen.
GAME_DEFINE_BEHAVIOUR(Snowflake)
GAME_DEFINE_BEHAVIOUR(SnowflakeBox)

namespace {
bool IsPlayerOrEnemy(const eng::GameObject& o) { return o.CompareTag(Tag::PLAYER) || o.CompareTag(Tag::ENEMY); }
}  // namespace

// --- Snowflake ----------------------------------------------------------------------------

void Snowflake::DescribeFields(eng::FieldList<Snowflake>& f) {
  f.add("minVelocityY", &Snowflake::minVelocityY)
      .add("velocityX", &Snowflake::velocityX)
      .add("ratioGravity", &Snowflake::ratioGravity)
      .add("velocity", &Snowflake::velocity)
      .add("falling", &Snowflake::falling);
}

void Snowflake::OnEnable() {
  falling = true;
  velocity.x = velocityX;
  float s = AppUtils::RandomFloat(0.5f, 1.5f);
  gameObject().SetLocalScale({s, s, 1});
}

// The new speed already applies to this frame's move, and max caps the fall because downward
// speeds are negative. With gravity at -30 and ratioGravity 0.1, a flake gains -3 units/s each
// second and stays at -3 from then on.
void Snowflake::Step(float dt) {
  velocity.y = std::max(velocity.y + ratioGravity * hazard::Gravity() * dt, minVelocityY);
  gameObject().Translate(velocity * dt);
}

void Snowflake::Update() {
  if (!falling) return;
  Step(engine().clock().deltaTime());
  // Below the bottom edge of the screen.
  if (hazard::BelowScreen(engine(), gameObject().position(), 0)) gameObject().scene()->Destroy(&gameObject());
}

void Snowflake::OnTriggerEnter(eng::Collider& other) {
  const eng::GameObject& o = other.gameObject();
  bool ground = o.layer() == Constant::Layer::PLATFORM || o.layer() == Constant::Layer::ONEWAY_PLATFORM;
  if (!ground && !IsPlayerOrEnemy(o)) return;
  // velocity.x is kept, since Update skips Step while the flake rests; the sideways drift returns
  // when it falls again.
  velocity.y = 0;
  falling = false;
  StartRoutine(Melt());
}

// Leaving ground does not restart a fall; a hero or enemy moving away does, from zero vertical
// speed.
void Snowflake::OnTriggerExit(eng::Collider& other) {
  if (!IsPlayerOrEnemy(other.gameObject())) return;
  velocity.y = 0;
  falling = true;
}

eng::Routine Snowflake::Melt() {
  co_await eng::WaitSeconds(kMeltSeconds);
  gameObject().scene()->Destroy(&gameObject());
}

// --- SnowflakeBox -------------------------------------------------------------------------

void SnowflakeBox::DescribeFields(eng::FieldList<SnowflakeBox>& f) {
  f.add("snowflakePrefab", &SnowflakeBox::snowflakePrefab)
      .add("offsetSnowflake", &SnowflakeBox::offsetSnowflake)
      .add("flakeChancePercent", &SnowflakeBox::flakeChancePercent);
}

void SnowflakeBox::OnEnable() { StartRoutine(EmitEverySecond()); }

eng::Routine SnowflakeBox::EmitEverySecond() {
  for (;;) {
    co_await eng::WaitSeconds(1);
    Emit();
  }
}

int SnowflakeBox::Emit() {
  if (snowflakePrefab.empty()) return 0;
  int made = 0;
  const eng::Vec3 at = gameObject().position();
  // Truncating keeps the offsets whole: 5 gives -5 to 4, ten chances, so about one flake a second
  // at 10 percent; 2.5 gives -2 to 2, five chances.
  for (float a = -std::trunc(offsetSnowflake); a < offsetSnowflake; a += 1) {
    if (!AppUtils::isOccurrence(flakeChancePercent)) continue;
    eng::GameObject* flake = nullptr;
    try {
      // Flakes become siblings of the box, not children, so its moves after the hero do not drag
      // them along.
      flake = gameObject().scene()->Instantiate(snowflakePrefab, gameObject().parent());
    } catch (const std::exception& e) {
      AppUtils::LogError(std::string("SnowflakeBox: ") + e.what());
      snowflakePrefab.clear();  // one error, not one a second
      return made;
    }
    // Offsets are 1 apart, so 0.3 of jitter leaves flakes of neighbouring offsets at least 0.4
    // apart in x.
    const float r1 = AppUtils::RandomFloat(-0.3f, 0.3f), r2 = AppUtils::RandomFloat(-1, 1);
    flake->SetPosition({at.x + a + r1, at.y + r2, at.z});
    const float s = AppUtils::RandomFloat(0.5f, 1);
    flake->SetLocalScale({s, s, 1});
    ++made;
  }
  return made;
}

void SnowflakeBox::Update() {
  if (!hazard::Playing()) return;
  if (LevelHero* hero = hazard::Hero()) {
    eng::Vec3 p = gameObject().position();
    gameObject().SetPosition({hero->Position().x, p.y, p.z});
  }
}
