// HelpGame: the first-time help pages (see the header).
#include "game/skills/help_game.h"

#include "engine/core/engine.h"
#include "engine/core/fields.h"
#include "engine/input/input.h"
#include "engine/tween/tween_system.h"
#include "foundation/handler_list.h"
#include "game/game_audio.h"
#include "ui/widgets/base_button.h"

GAME_DEFINE_BEHAVIOUR(HelpGame)

namespace {
// The keys a keyboard or gamepad player taps to go on; the arrows steer and
// Escape belongs to the pause dialog, so they do not turn a page.
constexpr eng::Key kNextKeys[] = {eng::Key::Enter, eng::Key::Space, eng::Key::Up, eng::Key::B};
constexpr float kPageStartScale = 0.92f;

std::string PageName(int index) { return "HelpGame" + std::to_string(index + 1); }
}  // namespace

void HelpGame::DescribeFields(eng::FieldList<HelpGame>& f) {
  f.add("animator", &HelpGame::animator).add("btnNext", &HelpGame::btnNext).add("helpIdex", &HelpGame::helpIdex);
}

void HelpGame::OnCreate() { BindNext(); }

void HelpGame::BindNext() {
  if (bound_) return;
  if (BaseButton* button = NextButton()) {
    button->AddPointerListener(nullptr, [this] { OnNextClick(); }, nullptr);
    bound_ = true;
  }
}

BaseButton* HelpGame::NextButton() const { return btnNext ? btnNext->GetBehaviour<BaseButton>() : nullptr; }

eng::GameObject* HelpGame::Page(const std::string& state) const {
  eng::GameObject* root = animator ? animator.get() : nullptr;
  return root ? root->FindChild(state) : nullptr;
}

bool HelpGame::nextEnabled() const { return !locked_; }

void HelpGame::StartShowHelp(std::function<void()> onFinish) {
  BindNext();
  PlayGameSound("INTRO");
  helpIdex = 0;
  Play(PageName(0));
  finish = std::move(onFinish);
  locked_ = watching_ = false;
  armedKeys_ = 0;
  if (BaseButton* button = NextButton()) button->SetEnable(true);
}

void HelpGame::Play(const std::string& state) {
  for (int k = 0; k < kPageCount; ++k)
    if (eng::GameObject* page = Page(PageName(k))) page->SetActive(PageName(k) == state);
  eng::GameObject* page = Page(state);
  if (!page) return;
  pop_.Kill();
  page->SetLocalScale({kPageStartScale, kPageStartScale, 1});
  pop_ = engine().tweens().Scale(page, 1.0f, kPagePopSeconds);
}

void HelpGame::OnNextClick() {
  if (locked_) return;
  locked_ = true;
  if (BaseButton* button = NextButton()) button->SetEnable(false);
  if (unlock_) StopRoutine(unlock_);
  unlock_ = StartRoutine(UnlockNextLater());
  if (helpIdex < kPageCount - 1) {
    ++helpIdex;
    PlayGameSound("INTRO");
    Play(PageName(helpIdex));
    return;
  }
  // The callback may hide this view (and so stop its routines): take it first.
  std::function<void()> done = std::move(finish);
  finish = nullptr;
  if (done) done();
}

eng::Routine HelpGame::UnlockNextLater() {
  co_await eng::WaitSeconds(kNextLockSeconds);
  locked_ = false;
  if (BaseButton* button = NextButton()) button->SetEnable(true);
}

void HelpGame::Update() {
  // A key goes on when released, and only if it went down while the pages
  // showed: the key that started the level does not turn the first page.
  const eng::Input& in = engine().input();
  if (watching_) {
    for (eng::Key key : kNextKeys) {
      const uint32_t bit = 1u << static_cast<unsigned>(key);
      if (in.Pressed(key)) armedKeys_ |= bit;
      else if (in.Released(key) && (armedKeys_ & bit)) {
        armedKeys_ &= ~bit;
        OnNextClick();
        break;
      }
    }
  }
  watching_ = true;
}
