// LevelSession: what the level code hands to, and asks of, the session
// controller of a level attempt. The controller implements it and installs
// itself as `current` while a level scene exists; the level code works without
// one (tools, tests), keeping the results on the Level record.
#pragma once

namespace eng {
class GameObject;
}

class LevelSession {
 public:
  virtual ~LevelSession() = default;
  /// The end flag the generator created.
  virtual void SetFlag(eng::GameObject* flag) {}
  /// The boss arena view placed with the boss.
  virtual void SetViewBoss(eng::GameObject* view) {}
  virtual void SetHasBoss(bool hasBoss) {}
  /// The tutorial trigger pauses the game while its picture shows.
  virtual void PauseGame() {}
  virtual void ResumeGame() {}
  /// Plays a sound effect by its id (the sound manager's numbering).
  virtual void PlaySound(int soundId) {}

  /// The live session controller, or null.
  static inline LevelSession* current = nullptr;
};
