#include "level/milestone.h"

#include <cmath>

#include "engine/core/fields.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "foundation/handler_list.h"
#include "level/level.h"
#include "level/level_session.h"

GAME_DEFINE_BEHAVIOUR(MileStone)
GAME_DEFINE_BEHAVIOUR(TutMileStone)

namespace {
// The milestone ids start here so they never clash with level numbers.
constexpr int kMileStoneIdBase = 1000;
// Levels that show a tutorial picture, in the order of viewTuts.
constexpr int kTutorialLevels[] = {1, 2, 6};
}  // namespace

void MileStone::DescribeFields(eng::FieldList<MileStone>& f) {
  f.add("id", &MileStone::id).add("angel", &MileStone::angel).add("normalScale", &MileStone::normalScale);
}

void MileStone::RefreshId() { id = static_cast<int>(std::trunc(gameObject().position().x)) + kMileStoneIdBase; }

void MileStone::Start() {
  // Copies are placed after they are made, so the id is taken once placed.
  RefreshId();
  normalScale = gameObject().localScale();
  if (auto* sprite = gameObject().GetBehaviour<eng::SpriteRenderer>()) sprite->visible = false;
}

void TutMileStone::DescribeFields(eng::FieldList<TutMileStone>& f) {
  f.add("viewTuts", &TutMileStone::viewTuts).add("tutParent", &TutMileStone::tutParent);
  f.add("btnClose", &TutMileStone::btnClose);
}

eng::GameObject* TutMileStone::Resolve(const std::string& path) const {
  if (path.empty()) return nullptr;
  if (eng::GameObject* child = gameObject().FindChild(path)) return child;
  return gameObject().scene()->Find(path);
}

void TutMileStone::Start() {
  if (eng::GameObject* close = Resolve(btnClose))
    if (auto* button = close->GetBehaviour<eng::Button>()) button->onPress.push_back([this](const eng::PointerEvent&) { Close(); });
}

void TutMileStone::Close() {
  if (LevelSession::current) LevelSession::current->ResumeGame();
  if (eng::GameObject* panel = Resolve(tutParent)) panel->SetActive(false);
  for (const std::string& path : viewTuts)
    if (eng::GameObject* view = Resolve(path)) view->SetActive(false);
}

bool TutMileStone::panelShown() const {
  eng::GameObject* panel = Resolve(tutParent);
  return panel && panel->activeSelf();
}

void TutMileStone::OnTriggerEnter(eng::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  const Level* record = gameObject().GetBehaviourInParent<Level>();
  const int current = record ? record->level : 0;
  for (size_t k = 0; k < std::size(kTutorialLevels); ++k)
    if (current == kTutorialLevels[k] && k < viewTuts.size())
      if (eng::GameObject* view = Resolve(viewTuts[k])) view->SetActive(true);
  if (LevelSession::current) LevelSession::current->PauseGame();
  if (eng::GameObject* panel = Resolve(tutParent)) panel->SetActive(true);
  if (LevelSession::current) LevelSession::current->PlaySound(kOpenTutorialSound);
}
