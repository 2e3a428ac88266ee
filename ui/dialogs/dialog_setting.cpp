// The settings dialog: its three pages, the switches and volumes, the
// language list, the name, fullscreen, the on-screen buttons' look and the
// key capture.
#include "ui/dialogs/dialog_setting.h"

#include <algorithm>
#include <cmath>

#include "audio/sound_manager.h"
#include "content/remote_app_config.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/window_mode.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "foundation/app_utils.h"
#include "foundation/app_version.h"
#include "foundation/events.h"
#include "foundation/handler_list.h"
#include "foundation/player_settings.h"
#include "progress/game_manager.h"
#include "services/analytics/analytics_kit.h"
#include "ui/dialog_services.h"
#include "ui/dialogs/dialog_edit_name.h"
#include "ui/dialogs/settings/key_binding_row.h"
#include "ui/dialogs/settings/language_select_item.h"
#include "ui/localization/localization.h"
#include "ui/localization/text_case.h"
#include "ui/widgets/base_button.h"

// Runs the settings dialog, where a change is applied on the click and there is nothing to
// confirm. A handler changes the value in SoundManager, Localization, AnalyticsKit or
// player_settings, then calls a Show method that reads it back, so the screen follows the setting
// itself and not a copy kept here. Key capture spans frames: StartCapture notes the row and the
// device, OnFrame takes a later press, and a successful binding or EndCapture ends it. Back undoes
// one layer at a time: the capture, the language list, then the dialog.
GAME_DEFINE_BEHAVIOUR(DialogSettingView)

namespace {

// Looks for the text among the widget's children too, so a button can be passed as well as a bare
// label. A missing widget or text is skipped.
void SetText(const WidgetRef& widget, const std::string& text) {
  if (eng::GameObject* o = widget.get())
    if (auto* t = o->GetBehaviourInChildren<eng::UiText>()) t->text = text;
}

void SetFill(const WidgetRef& bar, float amount) {
  if (auto* image = bar.As<eng::UiImage>()) image->fillAmount = std::clamp(amount, 0.f, 1.f);
}

// The list holds the off picture at 0 and the on picture at 1. A list too short for the state
// leaves the old picture in place.
void SetPicture(const WidgetRef& widget, const std::vector<std::string>& sprites, bool on) {
  const size_t index = on ? 1 : 0;
  if (auto* image = widget.As<eng::UiImage>(); image && index < sprites.size()) image->picture = sprites[index];
}

/// A stepped value rounded to its step, so ten taps up and ten down meet.
float Stepped(float value, int steps, float step, float lo, float hi) {
  // Rounding puts a value that lies between steps back on the grid: 0.44 with one step of 0.1 up
  // gives 0.54, which is 5.4 steps, so 5, so 0.5. The step must not be zero. Clamping comes last,
  // so the limits hold even where they are not multiples of the step.
  const float next = std::round((value + static_cast<float>(steps) * step) / step) * step;
  return std::clamp(next, lo, hi);
}

// Collects the T behaviours of root and everything below it, a parent before its children and
// siblings in their own order. A null root gives an empty list.
template <class T>
std::vector<T*> Under(eng::GameObject* root) {
  std::vector<T*> out;
  if (!root) return out;
  std::vector<eng::GameObject*> stack{root};
  while (!stack.empty()) {
    eng::GameObject* o = stack.back();
    stack.pop_back();
    if (auto* b = o->GetBehaviour<T>()) out.push_back(b);
    // Pushed last to first, because the stack hands back the newest entry: with children B and C,
    // C goes in first and B is visited first, with all its descendants before C.
    for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(*it);
  }
  return out;
}

}  // namespace

std::shared_ptr<DialogSetting> DialogSetting::Create(DialogCallback callback) {
  auto request = std::make_shared<DialogSetting>();
  request->callbackAction = std::move(callback);
  return request;
}

void DialogSetting::ShowDialog() { DialogSettingView::Instance()->ShowDialog(Shared<DialogSetting>()); }

void DialogSettingView::DescribeFields(eng::FieldList<DialogSettingView>& f) {
  DescribeDialogFields(f);
  f.add("btnClose", &DialogSettingView::btnClose)
      .add("btnBgClose", &DialogSettingView::btnBgClose)
      .add("btnTabGeneral", &DialogSettingView::btnTabGeneral)
      .add("btnTabControls", &DialogSettingView::btnTabControls)
      .add("btnTabKeys", &DialogSettingView::btnTabKeys)
      .add("pageGeneral", &DialogSettingView::pageGeneral)
      .add("pageControls", &DialogSettingView::pageControls)
      .add("pageKeys", &DialogSettingView::pageKeys)
      .add("btnSound", &DialogSettingView::btnSound)
      .add("btnMusic", &DialogSettingView::btnMusic)
      .add("iconSound", &DialogSettingView::iconSound)
      .add("iconMusic", &DialogSettingView::iconMusic)
      .add("spriteSounds", &DialogSettingView::spriteSounds)
      .add("spriteMusics", &DialogSettingView::spriteMusics)
      .add("btnMusicDown", &DialogSettingView::btnMusicDown)
      .add("btnMusicUp", &DialogSettingView::btnMusicUp)
      .add("barMusic", &DialogSettingView::barMusic)
      .add("btnSoundDown", &DialogSettingView::btnSoundDown)
      .add("btnSoundUp", &DialogSettingView::btnSoundUp)
      .add("barSound", &DialogSettingView::barSound)
      .add("btnLanguage", &DialogSettingView::btnLanguage)
      .add("textLanguage", &DialogSettingView::textLanguage)
      .add("languagePanel", &DialogSettingView::languagePanel)
      .add("btnCloseLanguage", &DialogSettingView::btnCloseLanguage)
      .add("textName", &DialogSettingView::textName)
      .add("btnEditName", &DialogSettingView::btnEditName)
      .add("btnFullscreen", &DialogSettingView::btnFullscreen)
      .add("iconFullscreen", &DialogSettingView::iconFullscreen)
      .add("spriteFullscreen", &DialogSettingView::spriteFullscreen)
      .add("btnRate", &DialogSettingView::btnRate)
      .add("textVersion", &DialogSettingView::textVersion)
      .add("btnSizeDown", &DialogSettingView::btnSizeDown)
      .add("btnSizeUp", &DialogSettingView::btnSizeUp)
      .add("barSize", &DialogSettingView::barSize)
      .add("btnOpacityDown", &DialogSettingView::btnOpacityDown)
      .add("btnOpacityUp", &DialogSettingView::btnOpacityUp)
      .add("barOpacity", &DialogSettingView::barOpacity)
      .add("previewButton", &DialogSettingView::previewButton)
      .add("btnResetKeys", &DialogSettingView::btnResetKeys)
      .add("textKeyHint", &DialogSettingView::textKeyHint)
      .add("btnAnalytics", &DialogSettingView::btnAnalytics)
      .add("textAnalytics", &DialogSettingView::textAnalytics);
}

// Searches the panel afresh on each call, so the list holds plain pointers that should be used at
// once and not stored.
std::vector<LanguageSelectItem*> DialogSettingView::LanguageItems() const {
  return Under<LanguageSelectItem>(languagePanel.get());
}

std::vector<KeyBindingRow*> DialogSettingView::KeyRows() const { return Under<KeyBindingRow>(pageKeys.get()); }

void DialogSettingView::OnViewCreate() {
  WireClick(btnClose, [this] { OnCloseClick(); });
  WireClick(btnBgClose, [this] { OnCloseClick(); });
  WireClick(btnTabGeneral, [this] { ShowPage(Page::GENERAL); });
  WireClick(btnTabControls, [this] { ShowPage(Page::CONTROLS); });
  WireClick(btnTabKeys, [this] { ShowPage(Page::KEYS); });
  WireClick(btnSound, [this] { OnSoundClick(); });
  WireClick(btnMusic, [this] { OnMusicClick(); });
  WireClick(btnMusicDown, [this] { StepMusicVolume(-1); });
  WireClick(btnMusicUp, [this] { StepMusicVolume(1); });
  WireClick(btnSoundDown, [this] { StepSoundVolume(-1); });
  WireClick(btnSoundUp, [this] { StepSoundVolume(1); });
  WireClick(btnLanguage, [this] { OnLanguageClick(); });
  WireClick(btnCloseLanguage, [this] { OnCloseLanguageClick(); });
  WireClick(btnEditName, [this] { OnEditNameClick(); });
  WireClick(btnFullscreen, [this] { OnFullscreenClick(); });
  WireClick(btnRate, [this] { OnRateClick(); });
  WireClick(btnSizeDown, [this] { StepButtonSize(-1); });
  WireClick(btnSizeUp, [this] { StepButtonSize(1); });
  WireClick(btnOpacityDown, [this] { StepButtonOpacity(-1); });
  WireClick(btnOpacityUp, [this] { StepButtonOpacity(1); });
  WireClick(btnResetKeys, [this] { OnResetKeysClick(); });
  WireClick(btnAnalytics, [this] { OnAnalyticsClick(); });
  // The items and key rows found now are the ones that get a callback; one added under the panel
  // or the page later would have to be wired separately.
  for (LanguageSelectItem* item : LanguageItems())
    item->actionSelect = [this](LanguageSelectItem& chosen) { SelectLanguage(chosen); };
  for (KeyBindingRow* row : KeyRows())
    row->onCapture = [this](KeyBindingRow& r, bool gamepad) { StartCapture(r, gamepad); };
}

void DialogSettingView::Prepare() {
  languagePanel.SetActive(false);
  // Capture ends before the rows are drawn, so that no row opens still waiting for a key.
  EndCapture();
  ShowPage(Page::GENERAL);
  ShowSwitches();
  ShowBars();
  ShowTexts();
  ShowKeys();
  // The window's mode only means something where there is a window to switch.
  btnFullscreen.SetActive(!eng::Input::TouchFirstPlatform());
  DialogServices::ServerLog().LogView(kViewName);
}

// Players whose normal-mode star total has reached the remote threshold get an interstitial when
// the dialog opens; reaching it exactly is enough.
void DialogSettingView::Init() {
  if (GameManager::GetTotalStar(Constant::Mode::NORMAL) >= RemoteAppConfig::CONFIG.numStarToShowInterMore)
    DialogServices::Ads().ShowInterstitial("Inter_DialogSetting_Cheat");
}

void DialogSettingView::Log(const std::string& button) { DialogServices::ServerLog().LogClick(kViewName, button); }

// Redraws whatever depends on the language, the name or the analytics choice. SelectLanguage,
// OnEditNameClick and OnAnalyticsClick all call it after their change.
void DialogSettingView::ShowTexts() {
  // The stored language's display name, else English.
  std::string shown = "ENGLISH";
  for (LanguageSelectItem* item : LanguageItems()) {
    // IsCurrent is asked of each item, so the name follows the stored language; if no item
    // matches, the English default above stays.
    if (item->IsCurrent()) shown = ToUpperUtf8(item->strLanguage);
    item->ShowBackground();
  }
  SetText(textLanguage, shown);
  SetText(textName, GameManager::me.name);
  SetText(textVersion, Localization::FormatTerm("version", std::string(kAppVersionText)));
  SetText(textAnalytics, ToUpperUtf8(Localization::GetTerm(AnalyticsKit::Personalised() ? "on" : "off")));
  // The key hint is a translated term, so it has to be redrawn after a change of language.
  ShowKeys();
}

void DialogSettingView::ShowPage(Page page) {
  // Leaving the keys page drops a waiting capture, since OnFrame would otherwise bind the next
  // press to a row that is out of sight. Choosing the page already shown keeps the capture.
  if (page != page_) EndCapture();
  page_ = page;
  pageGeneral.SetActive(page == Page::GENERAL);
  pageControls.SetActive(page == Page::CONTROLS);
  pageKeys.SetActive(page == Page::KEYS);
  // The tab of the page shown looks chosen, the others dimmed.
  auto tab = [](const WidgetRef& button, bool on) {
    if (auto* b = button.As<BaseButton>()) b->SetSelect(on);
  };
  tab(btnTabGeneral, page == Page::GENERAL);
  tab(btnTabControls, page == Page::CONTROLS);
  tab(btnTabKeys, page == Page::KEYS);
  if (page == Page::CONTROLS) ShowBars();
}

// Reads the three states back from where they are stored, so it must be called after the setter
// and not before.
void DialogSettingView::ShowSwitches() {
  SetPicture(iconSound, spriteSounds, SoundManager::IsOnSound());
  SetPicture(iconMusic, spriteMusics, SoundManager::IsOnMusic());
  SetPicture(iconFullscreen, spriteFullscreen, player_settings::Fullscreen());
}

void DialogSettingView::ShowBars() {
  using namespace player_settings;
  SetFill(barMusic, SoundManager::MusicVolume());
  SetFill(barSound, SoundManager::SoundVolume());
  const float scale = ButtonScale(), opacity = ButtonOpacity();
  // Size and opacity do not start at zero, so the bar shows the position between the limits. With
  // limits of 0.5 and 1.5, a scale of 0.75 would fill (0.75 - 0.5) / 1 = 0.25 of it. The two
  // limits must differ.
  SetFill(barSize, (scale - kMinButtonScale) / (kMaxButtonScale - kMinButtonScale));
  SetFill(barOpacity, (opacity - kMinButtonOpacity) / (kMaxButtonOpacity - kMinButtonOpacity));
  // The sample button takes on the real scale and opacity, not the bar's fraction, so the player
  // sees what the on-screen buttons will look like.
  if (eng::GameObject* preview = previewButton.get()) {
    preview->SetLocalScale({scale, scale, 1});
    if (auto* image = preview->GetBehaviour<eng::UiImage>()) image->color.a = opacity;
  }
}

// --- general ----------------------------------------------------------------------------

void DialogSettingView::OnSoundClick() {
  // The new state is worked out once and used for both the setter and the log, so the log names
  // the state after the click.
  const bool on = !SoundManager::IsOnSound();
  SoundManager::SetOnSound(on);
  ShowSwitches();
  Log(std::string("ButtonSound") + (on ? "On" : "Off"));
}

void DialogSettingView::OnMusicClick() {
  const bool on = !SoundManager::IsOnMusic();
  SoundManager::SetOnMusic(on);
  ShowSwitches();
  Log(std::string("ButtonMusic") + (on ? "On" : "Off"));
}

void DialogSettingView::StepMusicVolume(int steps) {
  // One step up or down within 0 to 1; at either end a further tap changes nothing.
  SoundManager::SetMusicVolume(Stepped(SoundManager::MusicVolume(), steps, kVolumeStep, 0, 1));
  ShowBars();
}

void DialogSettingView::StepSoundVolume(int steps) {
  SoundManager::SetSoundVolume(Stepped(SoundManager::SoundVolume(), steps, kVolumeStep, 0, 1));
  ShowBars();
  // The new loudness, heard at once.
  SoundManager::PlaySound(ESound::BTN_CLICK);
}

void DialogSettingView::OnLanguageClick() {
  Log("ButtonLanguage");
  languagePanel.SetActive(true);
}

void DialogSettingView::OnCloseLanguageClick() { languagePanel.SetActive(false); }

void DialogSettingView::SelectLanguage(LanguageSelectItem& item) {
  // The language changes first, because ShowTexts asks the items which one is current and fetches
  // its terms in the language now set.
  Localization::ChangeLanguage(item.language);
  Log("ButtonLanguage_" + item.language);
  ShowTexts();
  languagePanel.SetActive(false);
}

void DialogSettingView::OnEditNameClick() {
  Log("ButtonEditName");
  // The name dialog may answer after this view is gone. The callback holds a bare this, so it
  // checks the life token before touching it.
  std::weak_ptr<char> alive = lifeToken().Watch();
  // The answer's code is ignored: the name is read again from GameManager, which is right whether
  // or not it was changed.
  DialogEditName::Create([this, alive](std::optional<int>) {
    if (!alive.expired()) ShowTexts();
  })->Show();
}

void DialogSettingView::OnAnalyticsClick() {
  const bool on = !AnalyticsKit::Personalised();
  AnalyticsKit::SetPersonalised(on);
  ShowTexts();
  Log(std::string("ButtonPersonalisedAnalytics") + (on ? "On" : "Off"));
}

void DialogSettingView::OnFullscreenClick() {
  const bool on = !player_settings::Fullscreen();
  // Two separate steps: the first stores the choice, which ShowSwitches reads back, and the second
  // switches the window itself.
  player_settings::SetFullscreen(on);
  eng::SetFullscreen(engine().render(), on);
  ShowSwitches();
  Log(std::string("ButtonFullscreen") + (on ? "On" : "Off"));
}

// Only opens the store page; unlike the rating prompt, it stores no rating.
void DialogSettingView::OnRateClick() {
  Log("ButtonRate");
  DialogServices::Links().OpenUrl(RemoteAppConfig::CONFIG.storeUrl);
}

// --- controls ---------------------------------------------------------------------------------

void DialogSettingView::StepButtonSize(int steps) {
  using namespace player_settings;
  // The size is stored before ShowBars runs, because the bar and the sample button are both drawn
  // from the stored value.
  SetButtonScale(Stepped(ButtonScale(), steps, kScaleStep, kMinButtonScale, kMaxButtonScale));
  ShowBars();
}

void DialogSettingView::StepButtonOpacity(int steps) {
  using namespace player_settings;
  SetButtonOpacity(Stepped(ButtonOpacity(), steps, kOpacityStep, kMinButtonOpacity, kMaxButtonOpacity));
  ShowBars();
}

// --- keys ---------------------------------------------------------------------------------------

void DialogSettingView::ShowKeys() {
  const eng::KeyBindings& bindings = engine().input().bindings();
  // The number tells a row what it is waiting for: 1 for a gamepad button, 0 for a key, and -1 for
  // the rows not being captured.
  for (KeyBindingRow* row : KeyRows()) row->Show(bindings, row == captureRow_ ? (captureGamepad_ ? 1 : 0) : -1);
  SetText(textKeyHint, Localization::GetTerm(captureRow_ ? (captureGamepad_ ? "press_a_button" : "press_a_key")
                                                        : "tap_to_change_key"));
}

// Starting on another row while one is waiting simply replaces it; the redraw clears the old row's
// mark.
void DialogSettingView::StartCapture(KeyBindingRow& row, bool gamepad) {
  captureRow_ = &row;
  captureGamepad_ = gamepad;
  // The tap that asked must not be taken as the answer.
  captureFrame_ = engine().clock().frameCount();
  ShowKeys();
}

void DialogSettingView::EndCapture() {
  const bool was = captureRow_ != nullptr;
  // Cleared before the redraw, because ShowKeys decides from captureRow_ which row is marked and
  // which hint is shown. Without a capture there is nothing to redraw, so calling this at any time
  // is harmless.
  captureRow_ = nullptr;
  if (was) ShowKeys();
}

void DialogSettingView::OnResetKeysClick() {
  // The capture ends first, so a press after the reset cannot change a binding that was just
  // restored.
  EndCapture();
  player_settings::ResetBindings(engine().input().bindings());
  ShowKeys();
  Log("ButtonResetKeys");
}

// Turns the next press into a binding while a capture is on. Only the device asked for is read:
// during a key capture gamepad buttons are ignored, and the other way round. A negative code means
// nothing was pressed.
void DialogSettingView::OnFrame() {
  if (!captureRow_ || engine().clock().frameCount() <= captureFrame_) return;
  eng::Input& in = engine().input();
  eng::KeyBindings& bindings = in.bindings();
  bool bound = false;
  if (!captureGamepad_ && in.scancodePressed() >= 0) {
    // A false result means the key was refused. The hint then says so, and the capture goes on
    // until an accepted press or EndCapture.
    bound = bindings.BindScancode(captureRow_->action, in.scancodePressed());
    if (!bound) SetText(textKeyHint, Localization::GetTerm("key_not_allowed"));
  } else if (captureGamepad_ && in.padButtonPressed() >= 0) {
    bound = bindings.BindPadButton(captureRow_->action, in.padButtonPressed());
    if (!bound) SetText(textKeyHint, Localization::GetTerm("key_not_allowed"));
  }
  if (!bound) return;
  // Saved as soon as a press is accepted, so closing the dialog has nothing left to store.
  player_settings::SaveBindings(bindings);
  // The log needs the row's action, so it comes before captureRow_ is cleared.
  Log("ButtonKey_" + player_settings::ActionName(captureRow_->action));
  captureRow_ = nullptr;
  ShowKeys();
}

// --- closing --------------------------------------------------------------------------------------

void DialogSettingView::OnBackKey() {
  if (captureRow_) {
    EndCapture();
    return;
  }
  if (languagePanel && languagePanel->activeSelf()) {
    OnCloseLanguageClick();
    return;
  }
  OnCloseClick();
}

void DialogSettingView::OnCloseClick() {
  // The close button, the background and Back all lead here; this check keeps a second one from
  // reporting again while the dialog is closing.
  if (closing) return;
  EndCapture();
  Log("ButtonClose");
  // A pointer of its own keeps the request alive through the callback, which might replace or
  // clear data.
  std::shared_ptr<DialogSetting> request = data;
  if (request) request->Report(DialogSetting::ACTION_CLOSE);
  Close();
}
