#include "level/milestone.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/prefs/prefs.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "foundation/app_utils.h"
#include "foundation/handler_list.h"
#include "foundation/pref_keys.h"
#include "foundation/tags_and_layers.h"
#include "level/level.h"
#include "level/level_session.h"

GAME_DEFINE_BEHAVIOUR(MileStone)
GAME_DEFINE_BEHAVIOUR(TutMileStone)

namespace {
// The milestone ids start here so they never clash with level numbers.
constexpr int kMileStoneIdBase = 1000;
// Every logical key closes the panel but the arrows that steer; a gamepad's
// A, B, X, Start and Back arrive as Up, B, Menu and Escape.
constexpr eng::Key kCloseKeys[] = {eng::Key::Escape, eng::Key::Enter, eng::Key::Space,
                                   eng::Key::Up,     eng::Key::B,     eng::Key::Menu};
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
  f.add("viewTuts", &TutMileStone::viewTuts).add("tutLevels", &TutMileStone::tutLevels);
  f.add("tutParent", &TutMileStone::tutParent).add("btnClose", &TutMileStone::btnClose);
}

eng::GameObject* TutMileStone::Resolve(const std::string& path) const {
  if (path.empty()) return nullptr;
  if (eng::GameObject* child = gameObject().FindChild(path)) return child;
  return gameObject().scene()->Find(path);
}

int TutMileStone::CurrentLevel() const {
  const Level* record = gameObject().GetBehaviourInParent<Level>();
  return record ? record->level : 0;
}

int TutMileStone::PageFor(int level) const {
  for (size_t k = 0; k < tutLevels.size() && k < viewTuts.size(); ++k)
    if (tutLevels[k] == level) return static_cast<int>(k);
  return -1;
}

eng::GameObject* TutMileStone::PageObjectFor(int level) const {
  const int page = PageFor(level);
  return page < 0 ? nullptr : Resolve(viewTuts[static_cast<size_t>(page)]);
}

void TutMileStone::Start() {
  if (eng::GameObject* close = Resolve(btnClose))
    if (auto* button = close->GetBehaviour<eng::Button>()) button->onClick.push_back([this](const eng::PointerEvent&) { Close(); });
}

void TutMileStone::Close() {
  if (!panelShown()) return;
  if (LevelSession::current) LevelSession::current->ResumeGame();
  if (eng::GameObject* panel = Resolve(tutParent)) panel->SetActive(false);
  for (const std::string& path : viewTuts)
    if (eng::GameObject* view = Resolve(path)) view->SetActive(false);
}

bool TutMileStone::panelShown() const {
  eng::GameObject* panel = Resolve(tutParent);
  return panel && panel->activeSelf();
}

void TutMileStone::Update() {
  const bool shown = panelShown();
  if (shown && watching_) {
    // Closing on the release, not the press: the press lands while the game
    // is paused, so it neither jumps the hero nor opens the pause dialog the
    // moment play resumes.
    const eng::Input& in = engine().input();
    for (eng::Key key : kCloseKeys) {
      const uint32_t bit = 1u << static_cast<unsigned>(key);
      if (in.Pressed(key)) armedKeys_ |= bit;
      else if (in.Released(key) && (armedKeys_ & bit)) {
        Close();
        break;
      }
    }
  }
  watching_ = shown && panelShown();
  if (!watching_) armedKeys_ = 0;
}

void TutMileStone::OnTriggerEnter(eng::Collider& other) {
  if (!other.gameObject().CompareTag(Tag::PLAYER) || panelShown()) return;
  const int level = CurrentLevel();
  eng::Prefs& prefs = engine().prefs();
  const std::string shownKey = pref_keys::TutorialShown(level);
  if (prefs.GetInt(shownKey, 0) != 0) return;
  eng::GameObject* page = PageObjectFor(level);
  if (!page) {
    // An empty panel would only stop the game: say so and let the hero on.
    AppUtils::LogError("TutMileStone: level " + std::to_string(level) + " has a tutorial trigger but no page");
    return;
  }
  prefs.SetInt(shownKey, 1);
  page->SetActive(true);
  if (LevelSession::current) LevelSession::current->PauseGame();
  if (eng::GameObject* panel = Resolve(tutParent)) panel->SetActive(true);
  if (LevelSession::current) LevelSession::current->PlaySound(kOpenTutorialSound);
}
