// The pause dialog: request bookkeeping (instance, ForceClose) and the view's
// buttons.
#include "ui/dialogs/dialog_game_pause.h"

#include "audio/sound_manager.h"
#include "content/remote_app_config.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "foundation/handler_list.h"
#include "progress/game_manager.h"
#include "ui/dialog_services.h"
#include "ui/localization/localization.h"

// Passes a pause request to its view and turns the player's clicks into settings changes, service
// calls or one answer for the request's callback. ShowDialog gives the request to the view, which
// keeps it in data; the button handlers read data when they run, so it may be null or a newer
// request. Resume reports and then closes the view, while Restart and Select level only report and
// leave closing to ForceClose. One remote flag, enableCheatInter, decides whether the interstitial
// comes at opening or at a leaving button.
GAME_DEFINE_BEHAVIOUR(DialogGamePauseView)

// --- request ------------------------------------------------------------------------

std::shared_ptr<DialogGamePause> DialogGamePause::Create(DialogCallback callback) {
  // Replaces the remembered request without closing an earlier one, so from here on ForceClose
  // looks only at the new request.
  instance = std::make_shared<DialogGamePause>(std::move(callback));
  return instance;
}

void DialogGamePause::ForceClose() {
  // Close acts on whatever the view holds, not on this request. The showing test therefore keeps a
  // request that was created but is not on screen from closing another one's view.
  if (instance && instance->showing) instance->Close();
}

void DialogGamePause::Close() {
  if (!DialogGamePauseView::IsAwake()) return;
  DialogGamePauseView* view = DialogGamePauseView::Instance();
  // Cleared before view->Close(), so the close starts with the flag already down. The view may
  // hold no request, hence the test.
  if (view->data) view->data->ignoreClose = false;
  view->Close();
}

void DialogGamePause::ShowDialog() { DialogGamePauseView::Instance()->ShowDialog(Shared<DialogGamePause>()); }

// --- view ---------------------------------------------------------------------------

void DialogGamePauseView::DescribeFields(eng::FieldList<DialogGamePauseView>& f) {
  DescribeDialogFields(f);
  f.add("btnSound", &DialogGamePauseView::btnSound)
      .add("btnMusic", &DialogGamePauseView::btnMusic)
      .add("btnRate", &DialogGamePauseView::btnRate)
      .add("btnLeaderboard", &DialogGamePauseView::btnLeaderboard)
      .add("btnShop", &DialogGamePauseView::btnShop)
      .add("btnResume", &DialogGamePauseView::btnResume)
      .add("btnRestart", &DialogGamePauseView::btnRestart)
      .add("btnSelectLevel", &DialogGamePauseView::btnSelectLevel)
      .add("textTitle", &DialogGamePauseView::textTitle)
      .add("spriteSounds", &DialogGamePauseView::spriteSounds)
      .add("spriteMusics", &DialogGamePauseView::spriteMusics)
      .add("iconSound", &DialogGamePauseView::iconSound)
      .add("iconMusic", &DialogGamePauseView::iconMusic);
}

void DialogGamePauseView::OnViewCreate() {
  // The lambdas capture the view, not a request, so one wiring serves each request the view later
  // holds.
  WireClick(btnSound, [this] { OnSoundClick(); });
  WireClick(btnMusic, [this] { OnMusicClick(); });
  WireClick(btnRate, [this] { OnRateClick(); });
  WireClick(btnLeaderboard, [this] { OnLeaderboardClick(); });
  WireClick(btnShop, [this] { OnShopClick(); });
  WireClick(btnResume, [this] { OnResumeClick(); });
  WireClick(btnRestart, [this] { OnRestartClick(); });
  WireClick(btnSelectLevel, [this] { OnSelectLevelClick(); });
}

void DialogGamePauseView::Prepare() {
  // The switches are read again here because sound and music may have changed since the icons were
  // last set.
  ShowSwitches();
  if (auto* title = textTitle.As<eng::UiText>())
    title->text = Localization::GetTerm("level") + " " + std::to_string(GameManager::selectedLevel);
  DialogServices::ServerLog().LogView(kViewName);
}

void DialogGamePauseView::Init() {
  // LeavingInterstitial tests the same flag the other way round, so an opening that asks for an ad
  // here asks for none when the player leaves.
  if (RemoteAppConfig::CONFIG.enableCheatInter) DialogServices::Ads().ShowInterstitial("Inter_DialogGamePause_Cheat");
}

void DialogGamePauseView::AlternatePictures(std::vector<std::pair<const eng::Behaviour*, std::string>>& out) const {
  // Found by path: a copy made only to list its pictures has no widgets resolved.
  auto list = [&](const WidgetRef& icon, const std::vector<std::string>& sprites) {
    // An empty path gives null instead of a search, and a missing object or image just adds no
    // entries.
    eng::GameObject* o = icon.path.empty() ? nullptr : gameObject().FindChild(icon.path);
    if (const auto* image = o ? o->GetBehaviour<eng::UiImage>() : nullptr)
      for (const std::string& s : sprites) out.emplace_back(image, s);
  };
  list(iconSound, spriteSounds);
  list(iconMusic, spriteMusics);
}

void DialogGamePauseView::ShowSwitches() {
  auto show = [](const WidgetRef& icon, const std::vector<std::string>& sprites, bool on) {
    auto* image = icon.As<eng::UiImage>();
    size_t index = on ? 1 : 0;
    // On picks index 1 and off index 0. With a single picture in the list, on fails the size check
    // and the icon keeps its present picture.
    if (image && index < sprites.size()) image->picture = sprites[index];
  };
  show(iconSound, spriteSounds, SoundManager::IsOnSound());
  show(iconMusic, spriteMusics, SoundManager::IsOnMusic());
}

void DialogGamePauseView::LeavingInterstitial(const char* placement) {
  if (!RemoteAppConfig::CONFIG.enableCheatInter) DialogServices::Ads().ShowInterstitial(placement);
}

void DialogGamePauseView::OnSoundClick() {
  const bool on = !SoundManager::IsOnSound();
  SoundManager::SetOnSound(on);
  // Must follow SetOnSound, since ShowSwitches reads the state back from SoundManager. Switching
  // from on to off stores false, shows picture 0 and logs "ButtonSoundOff".
  ShowSwitches();
  DialogServices::ServerLog().LogClick(kViewName, std::string("ButtonSound") + (on ? "On" : "Off"));
}

void DialogGamePauseView::OnMusicClick() {
  const bool on = !SoundManager::IsOnMusic();
  SoundManager::SetOnMusic(on);
  ShowSwitches();
  DialogServices::ServerLog().LogClick(kViewName, std::string("ButtonMusic") + (on ? "On" : "Off"));
}

void DialogGamePauseView::OnRateClick() {
  DialogServices::ServerLog().LogClick(kViewName, "ButtonRate");
  DialogServices::Links().OpenUrl(RemoteAppConfig::CONFIG.storeUrl);
}

void DialogGamePauseView::OnLeaderboardClick() { DialogServices::ServerLog().LogClick(kViewName, "ButtonRank"); }

void DialogGamePauseView::OnShopClick() {
  DialogServices::ServerLog().LogClick(kViewName, "ButtonShop");
  // Calling an empty std::function throws, so the hook is tested first.
  if (openShop) openShop();
  else AppUtils::Log("DialogGamePause: the shop would open here");
}

// The Back key also ends up here, so the closing test covers a key press during the close effect
// as well as a click.
void DialogGamePauseView::OnResumeClick() {
  if (closing) return;  // a second click during the close effect
  DialogServices::ServerLog().LogClick(kViewName, "ButtonResume");
  LeavingInterstitial("Inter_DialogGamePause_Resume");
  // Keep the request: the callback may show or force-close dialogs.
  std::shared_ptr<DialogGamePause> request = data;
  // The answer goes out before the close, so the callback runs while this dialog is still open.
  if (request) request->Report(DialogGamePause::ACTION_RESUME);
  Close();
}

void DialogGamePauseView::OnRestartClick() {
  DialogServices::ServerLog().LogClick(kViewName, "ButtonRestart");
  LeavingInterstitial("Inter_DialogGamePause_Restart");
  // No Close follows: the view stays up after the answer. Without a request the click is still
  // logged and the ad still asked for, but nothing is reported.
  if (std::shared_ptr<DialogGamePause> request = data) request->Report(DialogGamePause::ACTION_RESTART);
}

void DialogGamePauseView::OnSelectLevelClick() {
  DialogServices::ServerLog().LogClick(kViewName, "ButtonSelectLevel");
  LeavingInterstitial("Inter_DialogGamePause_Home");
  if (std::shared_ptr<DialogGamePause> request = data) request->Report(DialogGamePause::ACTION_HOME);
}
