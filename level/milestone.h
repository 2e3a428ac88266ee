// Milestones (checkpoints the player revives at) and the tutorial trigger
// that pauses the first levels to show how to play.
#pragma once

#include <cstdint>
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

/// The tutorial trigger: the first time the hero enters it on a level, the
/// game pauses and the panel shows that level's page; the close button, or a
/// key (Escape, Enter, Space, jump, fire, menu: every key a keyboard or a
/// gamepad can press), resumes. Once shown on a level it stays closed there,
/// through revives, restarts and later launches (stored per level).
class TutMileStone : public BaseBehaviour {
  GAME_BEHAVIOUR(TutMileStone, BaseBehaviour)
 public:
  std::vector<std::string> viewTuts;  ///< paths (from this object, else scene names) of the pages
  std::vector<int> tutLevels{1, 2, 6};  ///< the level each page of viewTuts teaches, in the same order
  std::string tutParent;              ///< the tutorial panel
  std::string btnClose;               ///< its close button (a Button)
  static void DescribeFields(eng::FieldList<TutMileStone>& f);
  /// Sound played when the panel opens (OPEN_TUTORIAL).
  static constexpr int kOpenTutorialSound = 42;

  void Start() override;
  void Update() override;
  void OnTriggerEnter(eng::Collider& other) override;
  /// The close button's action: resume, hide the panel and every picture.
  void Close();
  bool panelShown() const;
  /// The index in viewTuts of the page for `level`, or -1 when it has none.
  int PageFor(int level) const;
  /// The page object for `level`, or null.
  eng::GameObject* PageObjectFor(int level) const;

 private:
  eng::GameObject* Resolve(const std::string& path) const;
  int CurrentLevel() const;
  /// The panel was already up in the previous frame, so a key that goes
  /// down now was pressed at it (not on the way into the trigger).
  bool watching_ = false;
  /// Keys that went down while the panel was up; releasing one closes it.
  uint32_t armedKeys_ = 0;
};
