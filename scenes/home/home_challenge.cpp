// HomeScene: the challenge group and button, and the server replies that
// redraw it and the rank. The challenge shown is the one the game server
// named last (kept across runs); its content bundle was fetched when the
// reply came, and the game scene builds its level from it.
#include <memory>

#include "content/remote_app_config.h"
#include "engine/core/game_object.h"
#include "foundation/app_utils.h"
#include "foundation/event_manager.h"
#include "online/connection_manager.h"
#include "online/message_name.h"
#include "online/messages/sc_replies.h"
#include "progress/game_manager.h"
#include "scenes/home/home_scene.h"
#include "scenes/my_scene_manager.h"
#include "scenes/scene_widgets.h"
#include "ui/dialog/toast.h"
#include "ui/dialog_services.h"
#include "ui/localization/localization.h"
#include "ui/widgets/view_3_star.h"

namespace w = scene_widgets;

// Subscribes to both replies under `this` as the key, which StopListeningToServer uses to remove
// them. OnCreate and OnDestroying call the pair; a subscription left behind would call into a
// destroyed scene.
void HomeScene::ListenToServer() {
  auto redraw = [this](const auto* reply, auto show) {
    // The casts below give null for an argument that is not a MessageIn. Such an argument, or a
    // failed reply, leaves the scene showing what it had.
    if (reply && reply->IsSuccess()) (this->*show)();
  };
  EventManager::AddEvent(MessageName::SC_GET_CHALLENGE_INFO, this, [redraw](EventArgs args) {
    if (!args.empty()) redraw(dynamic_cast<const MessageIn*>(args[0]), &HomeScene::ShowChallenge);
  });
  EventManager::AddEvent(MessageName::SC_GET_RANK, this, [redraw](EventArgs args) {
    if (!args.empty()) redraw(dynamic_cast<const MessageIn*>(args[0]), &HomeScene::ShowRank);
  });
}

void HomeScene::StopListeningToServer() {
  EventManager::RemoveEvent(MessageName::SC_GET_CHALLENGE_INFO, this);
  EventManager::RemoveEvent(MessageName::SC_GET_RANK, this);
}

void HomeScene::ShowChallenge() {
  // The local shared_ptr keeps this challenge alive and the same throughout the redraw, even if
  // GameManager is given another one.
  const std::shared_ptr<ChallengeInfo> current = GameManager::challengeInfo;
  // Without a challenge known the group keeps its scene look and its marker stays off.
  w::SetActive(warningNewChallenge.get(), current && !GameManager::IsLevelPlayed(Constant::Mode::CHALLENGE, current->level));
  if (!current) return;
  if (eng::GameObject* view = view3StarChallenge.get())
    if (auto* stars = view->GetBehaviour<View3Star>())
      stars->SetStar(GameManager::GetNumStar(Constant::Mode::CHALLENGE, current->level), false);
  w::SetText(textChallenge.get(), std::to_string(current->level));
  const std::shared_ptr<ChallengeInfo> next = GameManager::nextChallengeInfo;
  // Only a date still ahead starts a countdown; 0 stands for none, which makes
  // CountDownToNextChallenge return at once and the plain caption appear.
  nextChallengeOpensMs = next && next->openDate > AppUtils::CurrentTimeMiliseconds() ? next->openDate : 0;
  if (!nextChallengeOpensMs) w::SetText(textTimeOpenNextChallenge.get(), Localization::GetTerm("challenge"));
  CountDownToNextChallenge();
}

void HomeScene::CountDownToNextChallenge() {
  if (!nextChallengeOpensMs) return;
  const int64_t left = nextChallengeOpensMs - AppUtils::CurrentTimeMiliseconds();
  // Update calls this each frame. Resetting the time to 0 means the caption is written once here,
  // and later frames leave at the first check.
  if (left <= 0) {
    nextChallengeOpensMs = 0;
    w::SetText(textTimeOpenNextChallenge.get(), Localization::GetTerm("challenge"));
    return;
  }
  // The integer division drops the part second: 61,999 ms left is shown as 61 s.
  w::SetText(textTimeOpenNextChallenge.get(), AppUtils::FormatTime(static_cast<float>(left / 1000)));
}

void HomeScene::OnChallengeClick() {
  // Stops a second press from starting the challenge twice. The flag is set only after every
  // refusal below has been passed, so a refused press can be tried again.
  if (isLoadChallenge) return;
  if (!ConnectionManager::connected) {
    Toast::Create(Localization::GetTerm("no_internet_connected"))->Show();
    return;
  }
  const int needed = RemoteAppConfig::CONFIG.numStarToUnlockChallenge;
  if (GameManager::GetTotalStar(Constant::Mode::NORMAL) < needed) {
    Toast::Create(Localization::FormatTerm("num_star_to_unlock_challenge", needed))->Show();
    return;
  }
  const std::shared_ptr<ChallengeInfo> challenge = GameManager::challengeInfo;
  if (!challenge) {
    Toast::Create("No challenge found")->Show();
    return;
  }
  isLoadChallenge = true;
  // Level, mode and challenge are stored before the scene change is requested, because the game
  // scene builds its level from them.
  GameManager::selectedLevel = challenge->level;
  GameManager::selectedMode = Constant::Mode::CHALLENGE;
  GameManager::playingChallengeInfo = challenge;
  if (MySceneManager* scenes = MySceneManager::Instance()) scenes->ChangeScene(EScene::GAME);
  LogClick("ButtonChallenge");
  DialogServices::Ads().ShowInterstitial("Other");
}
