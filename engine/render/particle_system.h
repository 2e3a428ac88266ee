// ParticleSystem: simple particles for dust, sparks and bursts. Particles
// are emitted at a rate and in timed bursts over a cycle of `duration`
// seconds (repeating when `loop`), fly at a random speed within a cone,
// fall with `gravity`, and fade and resize from start to end values over
// their lifetime. In world space they stay where they were emitted; in local
// space they move with the object. Random draws come from the engine's
// Random, so a seeded run repeats.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/render/drawable.h"

namespace eng {

struct ParticleBurst {
  float time = 0;  ///< seconds into the cycle
  int count = 10;  ///< particles emitted at once
};

class ParticleSystem : public Behaviour, public WorldDrawable {
  ENGINE_BEHAVIOUR(ParticleSystem, Behaviour)
 public:
  bool playOnAwake = true;
  bool loop = true;
  float duration = 1;          ///< seconds of one emission cycle
  float emissionRate = 10;     ///< particles per second while playing
  std::vector<ParticleBurst> bursts;
  float lifetime = 1;          ///< seconds a particle lives
  float startSpeedMin = 1;     ///< units per second
  float startSpeedMax = 2;     ///< units per second
  float angle = 90;            ///< direction of the cone's axis, degrees (90 = up)
  float spread = 30;           ///< full width of the cone, degrees
  float radius = 0;            ///< particles start within this distance of the centre, units
  Vec2 gravity{0, 0};          ///< acceleration, units per second squared
  float startSize = 0.2f;      ///< units
  float endSize = 0.2f;        ///< units
  Color startColor{};
  Color endColor{1, 1, 1, 0};
  std::string sprite;          ///< picture of a particle; "" draws squares
  bool worldSpace = true;
  int maxParticles = 200;
  int sortingLayer = 0, sortingOrder = 0;
  bool visible = true;
  static void DescribeFields(FieldList<ParticleSystem>& f);

  /// Starts emitting from the start of the cycle (bursts fire again).
  void Play();
  /// Stops emitting; living particles fade out. `clear` removes them too.
  void Stop(bool clear = false);
  /// Emits `n` particles now, playing or not.
  void Emit(int n);
  void Clear() { particles_.clear(); }
  /// Emitting (between Play and Stop or the end of a non-looping cycle).
  bool isPlaying() const { return playing_; }
  /// Playing, or particles still alive.
  bool isAlive() const { return playing_ || !particles_.empty(); }
  size_t particleCount() const { return particles_.size(); }

  struct Particle {
    Vec2 pos;  ///< world units, or local to the object when not in world space
    Vec2 vel;  ///< units per second, same space
    float age = 0;  ///< seconds
  };
  const std::vector<Particle>& particles() const { return particles_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  int drawLayer() const override { return sortingLayer; }
  int drawOrder() const override { return sortingOrder; }
  float drawZ() const override;
  bool drawVisible() const override { return visible && !particles_.empty(); }
  void ListPictureUses(const CameraView& view, PictureUses& out) override;
  void Draw(DrawContext& ctx) override;

 private:
  void EmitOne();
  void Advance(float dt);

  std::vector<Particle> particles_;
  bool playing_ = false;
  float cycleTime_ = 0;
  float emitDebt_ = 0;  // fractional particles owed by the rate
};

}  // namespace eng
