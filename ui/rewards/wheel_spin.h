// The lucky wheel's motion, apart from its view: a spin speeds up at a
// constant rate, then slows down at another until it stops exactly on the
// chosen segment after a number of whole turns. It is stepped with a fixed
// time step (the frame time when the spin began), so the same spin turns the
// same way at any frame rate; the stop snaps to the segment's angle, so the
// pointer never rests between two segments.
#pragma once

class WheelSpin {
 public:
  /// Speeding up, degrees/s².
  float accelerationUp = 15000;
  /// Slowing down, degrees/s² (negative).
  float accelerationDown = -5000;
  /// Whole turns in every spin.
  int numRound = 20;

  /// Segment `id` (1-based) is at the pointer when the wheel's rotation is (id − 1) · step degrees.
  void SetSegments(int count);
  int segments() const { return segments_; }
  /// Degrees per segment, whole degrees.
  int step() const { return step_; }

  /// Starts a spin from the segment now at the pointer to `targetId`.
  void Start(int targetId, float fixedStep);
  /// One fixed step; returns true on the step the wheel stops.
  bool Tick();

  bool spinning() const { return spinning_; }
  /// Degrees, growing while it turns (not wrapped).
  float rotation() const { return rotation_; }
  float velocity() const { return velocity_; }
  /// The segment at the pointer (the target once a spin has begun).
  int currentGateId() const { return currentGateId_; }
  /// Degrees the current spin turns in all.
  float travel() const { return travel_; }
  float timeUp() const { return timeUp_; }
  float dTime() const { return dTime_; }

 private:
  void Rotate(float dt);

  int segments_ = 8;
  int step_ = 45;
  int currentGateId_ = 1;
  float rotation_ = 0;
  float velocity_ = 0;
  float time_ = 0;
  float timeUp_ = 0;
  float dTime_ = 1.f / 60;
  float travel_ = 0;
  bool spinning_ = false;
};
