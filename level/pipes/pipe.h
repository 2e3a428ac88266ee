// Pipe: a pipe the hero enters from above by pressing down (or by standing on
// it for a second, for an auto-join pipe). He sinks into it, drawn behind the
// scenery, unhurt and deaf to input, and comes out of the exit pipe this one
// names (rising out of its mouth, or dropping out of it); a warp pipe instead
// unlocks and starts a later level. A pipe whose exit is missing, or whose
// level cannot be played, stays closed: the hero is never lost inside.
#pragma once

#include <string>

#include "engine/core/object_ref.h"
#include "engine/routines/routine.h"
#include "engine/tween/tween.h"
#include "foundation/base_behaviour.h"
#include "level/pipes/pipe_traveller.h"

template <class T>
class HandlerList;
struct GamePauseEvent;

class Pipe : public BaseBehaviour {
  GAME_BEHAVIOUR(Pipe, BaseBehaviour)
 public:
  enum class InType { NON = 0, DOWN = 1 };
  enum class OutType { NON = 0, UP = 1, FALL = 2 };

  /// Seconds of each half of the descent and of the rise, and the wait in between.
  static constexpr float kStepSeconds = 0.5f, kWaitInPipe = 1.f, kAutoJoinDelay = 1.f;
  /// Where the hero goes as he sinks, units from the mouth: sideways to
  /// the middle, then down in two steps.
  static constexpr float kEnterOffsetX = 0.15f, kEnterFirstDepth = 0.3f, kEnterDepth = 1.f;

  /// Name of the exit pipe's object among this pipe's siblings ("" none).
  std::string pipeOut;
  eng::ObjectRef playerDisplay;   ///< on an exit pipe: the mark whose y the hero rises to
  InType inType = InType::NON;
  OutType outType = OutType::UP;
  int unlockLevel = 0;            ///< above 0: entering unlocks and starts that level
  eng::ObjectRef viewUnlockLevel; ///< label shown over a warp pipe
  eng::ObjectRef textUnlockLevel; ///< the label's text
  eng::ObjectRef arrowMoveDown;   ///< down-arrow hint over DOWN pipes
  bool autoJoinPipe = false;
  bool playerInPipe = false;
  bool isPlayerOut = false;

  static void DescribeFields(eng::FieldList<Pipe>& f);
  static void DescribeHandlers(HandlerList<Pipe>& h);

  /// The hero goes in (only DOWN pipes that are open).
  void PlayerIn();
  /// On the exit pipe: brings the traveller out and gives back his drawing order.
  void PlayerOut(PipeTraveller& traveller, const PipeDrawOrders& orders);
  /// The exit pipe, or nullptr.
  Pipe* Exit() const;
  /// The hero can go in here now.
  bool Open() const;
  /// The hero is on his way through this pipe.
  bool travelling() const { return travelling_; }

  void Start() override;
  void Update() override;
  void OnTriggerStay(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

 protected:
  void OnDestroying() override { travel_.Kill(); }

 private:
  eng::Routine AutoJoin();
  void EventGamePause(const GamePauseEvent& e);
  void ShowButton(bool show);

  PipeTraveller* traveller_ = nullptr;
  PipeDrawOrders orders_;
  eng::Tween travel_;
  eng::RoutineId autoJoin_;
  eng::ObjectHandle exit_;
  bool exitMissing_ = false;
  bool warpMissingLogged_ = false;
  bool travelling_ = false;
};
