/*
 * Simulates particles kept in one vector and draws them as a single batch. Each Update first ages
 * and moves the living ones, then, while playing, emits what the bursts and the rate owe for the
 * elapsed time, so a particle emitted there first moves on the next Update. Play, Emit and Update
 * all create particles through EmitOne, which enforces the cap. Stopping ends only the emission:
 * Update keeps advancing what is alive.
 */
#include "engine/render/particle_system.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/render/draw_context.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_cache.h"

namespace eng {

void to_json(nlohmann::json& j, const ParticleBurst& b) { j = {{"time", b.time}, {"count", b.count}}; }
void from_json(const nlohmann::json& j, ParticleBurst& b) {
  if (!j.is_object()) throw std::runtime_error("expected a burst {time, count}");
  // Missing keys reset the burst to its defaults, 0 seconds and 10 particles, whatever it held
  // before.
  b.time = j.value("time", 0.f);
  b.count = j.value("count", 10);
}

ENGINE_DEFINE_BEHAVIOUR(ParticleSystem)

void ParticleSystem::DescribeFields(FieldList<ParticleSystem>& f) {
  f.add("playOnAwake", &ParticleSystem::playOnAwake).add("loop", &ParticleSystem::loop);
  f.add("duration", &ParticleSystem::duration).add("emissionRate", &ParticleSystem::emissionRate);
  f.add("bursts", &ParticleSystem::bursts).add("lifetime", &ParticleSystem::lifetime);
  f.add("startSpeedMin", &ParticleSystem::startSpeedMin).add("startSpeedMax", &ParticleSystem::startSpeedMax);
  f.add("angle", &ParticleSystem::angle).add("spread", &ParticleSystem::spread).add("radius", &ParticleSystem::radius);
  f.add("gravity", &ParticleSystem::gravity).add("startSize", &ParticleSystem::startSize);
  f.add("endSize", &ParticleSystem::endSize).add("startColor", &ParticleSystem::startColor);
  f.add("endColor", &ParticleSystem::endColor).add("sprite", &ParticleSystem::sprite);
  f.add("worldSpace", &ParticleSystem::worldSpace).add("maxParticles", &ParticleSystem::maxParticles);
  f.add("sortingLayer", &ParticleSystem::sortingLayer).add("sortingOrder", &ParticleSystem::sortingOrder);
  f.add("visible", &ParticleSystem::visible);
}

void ParticleSystem::Awake() {
  if (playOnAwake) Play();
}

void ParticleSystem::OnEnable() { engine().render().AddDrawable(this); }
void ParticleSystem::OnDisable() { engine().render().RemoveDrawable(this); }

float ParticleSystem::drawZ() const { return gameObject().position().z; }

void ParticleSystem::Play() {
  playing_ = true;
  cycleTime_ = 0;
  emitDebt_ = 0;
  // Bursts at time zero fire here because Update takes only times strictly after the previous
  // cycle time, which starts at 0.
  for (const ParticleBurst& b : bursts)
    if (b.time <= 0) Emit(b.count);
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  if (clear) particles_.clear();
}

void ParticleSystem::Emit(int n) {
  for (int i = 0; i < n; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
  // At the cap a particle is dropped, not postponed, and no random numbers are drawn for it.
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  Random& rnd = engine().random();
  float dirDeg = angle + rnd.Range(-0.5f, 0.5f) * spread;
  float speed = rnd.Range(std::min(startSpeedMin, startSpeedMax), std::max(startSpeedMin, startSpeedMax));
  Vec2 dir{std::cos(dirDeg * kDegToRad), std::sin(dirDeg * kDegToRad)};
  Vec2 offset{};
  if (radius > 0) {
    // Uniform over the disc: the square root spreads points evenly by area.
    float r = radius * std::sqrt(rnd.Value()), a = rnd.Range(0.f, 360.f) * kDegToRad;
    offset = {r * std::cos(a), r * std::sin(a)};
  }
  Particle p;
  if (worldSpace) {
    // Emitted along the object's orientation, then free of it.
    Affine2 m = gameObject().worldMatrix();
    p.pos = m.Apply(offset);
    // Normalizing takes the object's scale out of the direction, so the speed stays in world units
    // per second.
    p.vel = m.ApplyVector(dir).Normalized() * speed;
  } else {
    p.pos = offset;
    p.vel = dir * speed;
  }
  particles_.push_back(p);
}

void ParticleSystem::Advance(float dt) {
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= lifetime) {
      // The last particle fills the gap, which keeps removal cheap but changes the order. The
      // index stays put so that the moved particle is advanced in this pass too.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    // Velocity changes before position: from rest with gravity -10 and a step of 0.1, the velocity
    // becomes -1 and the particle already falls by 0.1.
    p.vel += gravity * dt;
    p.pos += p.vel * dt;
    ++i;
  }
}

void ParticleSystem::Update() {
  float dt = engine().clock().deltaTime();
  Advance(dt);
  if (!playing_) return;
  float before = cycleTime_;
  cycleTime_ += dt;
  // The window excludes its start and includes its end, so a burst exactly on a frame's time does
  // not fire again in the next frame.
  for (const ParticleBurst& b : bursts)
    if (b.time > before && b.time <= cycleTime_) Emit(b.count);
  // At 10 per second and steps of 0.016 the debt grows by 0.16 a frame; the seventh frame reaches
  // 1.12, emits one particle and carries 0.12 over.
  emitDebt_ += emissionRate * dt;
  int due = static_cast<int>(emitDebt_);
  emitDebt_ -= static_cast<float>(due);
  Emit(due);
  if (cycleTime_ >= duration) {
    // A duration of zero or less cannot wrap, so such a system stops after one playing update even
    // with loop set.
    if (loop && duration > 0) {
      // The overshoot carries into the new cycle: with duration 1, a time of 1.02 becomes 0.02,
      // and bursts from the start up to 0.02 fire now, since the next window begins after them.
      cycleTime_ = std::fmod(cycleTime_, duration);
      for (const ParticleBurst& b : bursts)
        if (b.time <= cycleTime_) Emit(b.count);
    } else {
      playing_ = false;
    }
  }
}

void ParticleSystem::ListPictureUses(const CameraView& view, PictureUses& out) {
  if (sprite.empty()) return;
  const float sizeScale = worldSpace ? 1.f : std::fabs(gameObject().lossyScale().y);
  // The larger end of the size range lets one raster serve the whole lifetime. Draw computes the
  // same size, and the two must stay in step or the raster prepared may not be the one requested.
  const float px = std::max(startSize, endSize) * sizeScale * view.pixelsPerUnit();
  out.push_back({sprite, {px, px}, PictureUse::Fit::Bucket, false, {}});
}

void ParticleSystem::Draw(DrawContext& ctx) {
  SDL_Texture* tex = nullptr;
  // World-space positions took in the object's matrix at emission; applying it again would
  // displace them twice.
  Affine2 world = worldSpace ? Affine2{} : gameObject().drawMatrix();
  float ppu = ctx.view.pixelsPerUnit();
  float sizeScale = worldSpace ? 1.f : std::fabs(gameObject().lossyScale().y);
  if (!sprite.empty()) {
    float px = std::max(startSize, endSize) * sizeScale * ppu;
    tex = ctx.sprites->Get(sprite, {px, px});
    if (!tex) return;  // not ready yet: no squares in its place
  }
  // One batch for the whole system: four vertices per particle.
  std::vector<SDL_Vertex> v;
  std::vector<int> idx;
  v.reserve(particles_.size() * 4);
  idx.reserve(particles_.size() * 6);
  auto ch = [](float f) { return static_cast<Uint8>(Clamp01(f) * 255.f + 0.5f); };
  for (const Particle& p : particles_) {
    // A lifetime of zero or less counts as fully aged, which avoids the division.
    float t = lifetime > 0 ? Clamp01(p.age / lifetime) : 1.f;
    float half = Lerp(startSize, endSize, t) * sizeScale * ppu * 0.5f;
    Color c{Lerp(startColor.r, endColor.r, t), Lerp(startColor.g, endColor.g, t), Lerp(startColor.b, endColor.b, t),
            Lerp(startColor.a, endColor.a, t)};
    SDL_Color sc{ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
    if (sc.a == 0 || half <= 0) continue;
    Vec2 s = ctx.view.WorldToScreen(world.Apply(p.pos));
    if (s.x + half < 0 || s.y + half < 0 || s.x - half > ctx.view.screenWidth || s.y - half > ctx.view.screenHeight)
      continue;
    // Indices start from the vertices stored so far, not from the particle's number, because
    // skipped particles add none.
    int base = static_cast<int>(v.size());
    v.push_back({{s.x - half, s.y - half}, sc, {0, 0}});
    v.push_back({{s.x + half, s.y - half}, sc, {1, 0}});
    v.push_back({{s.x + half, s.y + half}, sc, {1, 1}});
    v.push_back({{s.x - half, s.y + half}, sc, {0, 1}});
    idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  if (v.empty()) return;
  static const uint8_t kWhite[4] = {255, 255, 255, 255};
  // The tint is already in the vertices, so the texture's own mods must be white or the two would
  // multiply. Blending stays on because a particle can fade even when its picture is opaque.
  if (tex) UseTexture(tex, kWhite, true);
  SDL_RenderGeometry(ctx.renderer, tex, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

}  // namespace eng
