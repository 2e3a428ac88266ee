// BreakPath: brick debris (see the header). Its flight, bounce, spin and
// fade run in its own frame tick rather than in a routine and a tween: a
// row of broken bricks throws hundreds of pieces in one frame, and the
// pieces are pooled, so throwing them makes nothing new.
#include "level/bricks/break_path.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/handler_list.h"
#include "level/level.h"
#include "level/level_session.h"
#include "level/object_pool.h"

GAME_DEFINE_BEHAVIOUR(BreakPath)

namespace {
/// The piece spins only while it moves this fast up or down, units/s.
constexpr float kSpinSpeed = 2;
/// Below this height a piece is gone for good.
constexpr float kLostY = -200;
}  // namespace

void BreakPath::DescribeFields(eng::FieldList<BreakPath>& f) {
  f.add("sprites", &BreakPath::sprites)
      .add("friction", &BreakPath::friction)
      .add("rotateSpeed", &BreakPath::rotateSpeed)
      .add("inSea", &BreakPath::inSea)
      .add("running", &BreakPath::running);
}

void BreakPath::OnCreate() {
  renderer_ = gameObject().GetBehaviour<eng::SpriteRenderer>();
  mover_.halfSize = {0.12f, 0.12f};
}

void BreakPath::AlternatePictures(std::vector<std::pair<const eng::Behaviour*, std::string>>& out) const {
  if (renderer_)
    for (const std::string& look : sprites) out.emplace_back(renderer_, look);
}

void BreakPath::Reset() {
  running = false;
  motion = {};
  age_ = 0;
  const size_t look = Level::CurrentWorldIsDark() ? 1 : 0;
  if (renderer_ && look < sprites.size()) renderer_->sprite = sprites[look];
  if (renderer_) renderer_->color = {1, 1, 1, 1};
}

void BreakPath::RunBreak(float vx, float vy) {
  if (renderer_) renderer_->color = {1, 1, 1, 1};
  eng::Vec2 v{vx, vy};
  float spin = rotateSpeed;
  if (inSea) spin /= 3;
  else v = v * kLandSpeedUp;
  motion.friction = friction;
  motion.Throw(v);
  spin_ = vx > 0 ? -spin : vx < 0 ? spin : 0;
  running = true;
  age_ = 0;
}

void BreakPath::Step(float dt) {
  motion.Step(dt, mover_.grounded, inSea);
  if (std::fabs(motion.velocity.y) > kSpinSpeed) gameObject().SetLocalRotation(gameObject().localRotation() + spin_);
  mover_.Move(gameObject(), motion.velocity * dt);
}

void BreakPath::Update() {
  if (!running) return;
  LevelSession* game = LevelSession::current;
  if (game && game->Paused()) return;
  const float dt = engine().clock().deltaTime();
  age_ += dt;
  if (age_ >= kLifeSeconds + kFadeSeconds || gameObject().position().y < kLostY) {
    ReturnToPool();
    return;
  }
  if (age_ > kLifeSeconds && renderer_) renderer_->color.a = 1 - (age_ - kLifeSeconds) / kFadeSeconds;
  // Without a session (tools) the pieces still fly, so a render shows them.
  if (!game || game->LevelRunning()) Step(dt);
}

void BreakPath::ReturnToPool() {
  running = false;
  if (ObjectPool* pools = ObjectPool::INSTANCE.get()) pools->RemoveBreakPath(this);
  else gameObject().SetActive(false);
}
