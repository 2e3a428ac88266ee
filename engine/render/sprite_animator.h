// SpriteAnimator: a state machine of frame animations played by state name.
// Each state is a list of pictures shown at `fps`, looping or holding the
// last frame. Transitions move between states when a bool parameter has a
// value or a trigger is set (a trigger is used up by the transition that
// takes it), optionally only once the running state has finished. The
// animator sets the `sprite` of the SpriteRenderer on the same object.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"

namespace eng {

class SpriteRenderer;

struct AnimationState {
  std::string name;
  std::vector<std::string> frames;  ///< picture paths under the data folder
  float fps = 10;                   ///< frames per second; <= 0 holds the first frame
  bool loop = true;                 ///< false holds the last frame and finishes
};

struct AnimationTransition {
  std::string from = "Any";  ///< a state name, or "Any"
  std::string to;
  std::string parameter;     ///< a bool or trigger; "" needs no condition
  bool value = true;         ///< the bool value that fires it (triggers: set)
  bool afterFinish = false;  ///< wait until a non-looping `from` state has finished
};

class SpriteAnimator : public Behaviour {
  ENGINE_BEHAVIOUR(SpriteAnimator, Behaviour)
 public:
  std::vector<AnimationState> states;
  std::vector<AnimationTransition> transitions;
  std::string defaultState;     ///< entered on creation; "" takes the first state
  float speed = 1;              ///< playback rate multiplier
  bool unscaledTime = false;    ///< run on real time (plays while the game is paused)
  static void DescribeFields(FieldList<SpriteAnimator>& f);

  /// Enters `state`. When it is already running, restarts only if `restart`.
  /// An unknown name logs one error and changes nothing; returns false.
  bool Play(const std::string& state, bool restart = false);
  /// Freezes on the current frame until the next Play.
  void Stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }
  /// The running state's name; "" before any state was entered.
  const std::string& currentState() const;
  bool HasState(const std::string& name) const { return Find(name) != nullptr; }
  /// Seconds into the current state, and the frame shown.
  float stateTime() const { return time_; }
  int currentFrame() const { return frame_; }
  /// A non-looping state has shown its last frame for its full duration.
  bool isFinished() const { return finished_; }

  void SetBool(const std::string& name, bool v);
  bool GetBool(const std::string& name) const;
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool GetTrigger(const std::string& name) const { return triggers_.count(name) != 0; }
  void SetFloat(const std::string& name, float v) { floats_[name] = v; }
  float GetFloat(const std::string& name) const;

  void Awake() override;
  void Update() override;

 private:
  static const std::string kNone;
  const AnimationState* Find(const std::string& name) const;
  const AnimationState* Current() const;
  void Enter(int index);
  void EnterDefault();
  void ApplyTransitions();
  void ShowFrame();

  int current_ = -1;  // index into states; an index survives edits of the list
  SpriteRenderer* renderer_ = nullptr;  // same object, so it lives as long as we do
  int prefetched_ = -1;  // the state whose frames were last handed to the renderer's Prefetch
  float time_ = 0;
  int frame_ = 0;
  bool finished_ = false;
  bool playing_ = true;
  std::map<std::string, bool> bools_;
  std::set<std::string> triggers_;
  std::map<std::string, float> floats_;
  std::set<std::string> reportedUnknown_;
};

}  // namespace eng
