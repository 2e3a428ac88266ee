// Milestones (checkpoints the player revives at) and the tutorial trigger
// that pauses the first levels to show how to play.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object_ref.h"
#include "foundation/base_behaviour.h"

/// A checkpoint. Its picture is only an editor mark and is hidden in play.
class MileStone : public BaseBehaviour {
  GAME_BEHAVIOUR(MileStone, BaseBehaviour)
 public:
  int id = 0;                   ///< trunc(x) + 1000 of its placed position
  eng::ObjectRef angel;         ///< reward angel child, hidden until the game shows it
  eng::Vec3 normalScale{1, 1, 1};  ///< its scale when it became active
  static void DescribeFields(eng::FieldList<MileStone>& f);
  /// Takes the id from the current position.
  void RefreshId();

  void Start() override;
};

/// The tutorial trigger: entering it pauses the game and shows a picture for
/// levels 1, 2 and 6; the close button resumes.
class TutMileStone : public BaseBehaviour {
  GAME_BEHAVIOUR(TutMileStone, BaseBehaviour)
 public:
  std::vector<std::string> viewTuts;  ///< paths (from this object, else scene names) of the three pictures
  std::string tutParent;              ///< the tutorial panel
  std::string btnClose;               ///< its close button (a Button)
  static void DescribeFields(eng::FieldList<TutMileStone>& f);
  /// Sound played when the panel opens (OPEN_TUTORIAL).
  static constexpr int kOpenTutorialSound = 42;

  void Start() override;
  void OnTriggerEnter(eng::Collider& other) override;
  /// The close button's action: resume, hide the panel and every picture.
  void Close();
  bool panelShown() const;

 private:
  eng::GameObject* Resolve(const std::string& path) const;
};
