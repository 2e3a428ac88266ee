// The settings dialog, from the home scene. Three pages behind tabs on its
// left side:
//   General  - the sound and music switches, the music and effect volumes,
//              the language (English and Vietnamese, every text on screen
//              switches at once), the player's name, fullscreen on desktops,
//              rating and the version;
//   Controls - the size and opacity of the on-screen buttons, with a
//              preview of one;
//   Keys     - the keyboard key and gamepad button of each action: tap a
//              cap, then press the new key or button; Reset brings the
//              shipped ones back.
// Everything is stored at once in the preferences. Close, a tap beside the
// panel and Back answer ACTION_CLOSE and close (Back first ends a key
// capture or the language list).
//
//   DialogSetting::Create([](std::optional<int>) { ... })->Show();
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/input/input_frame.h"
#include "ui/dialog/abstract_dialog_data.h"
#include "ui/dialog/base_dialog.h"
#include "ui/dialog/template_attribute.h"

class LanguageSelectItem;
class KeyBindingRow;

class DialogSetting : public AbstractDialogData {
 public:
  static constexpr int ACTION_CLOSE = 0;

  static std::shared_ptr<DialogSetting> Create(DialogCallback callback);
  void ShowDialog() override;
  const char* ClassName() const override { return "DialogSetting"; }
};

class DialogSettingView;
using DialogSettingViewBase = BaseDialog<DialogSetting, DialogSettingView>;

class DialogSettingView : public DialogSettingViewBase {
  GAME_BEHAVIOUR(DialogSettingView, DialogSettingViewBase)
 public:
  static constexpr TemplateAttribute kTemplate{"Prefabs/DialogSetting"};
  static constexpr const char* kViewName = "DialogSetting";
  /// One tap of a volume, size or opacity button moves it this much.
  static constexpr float kVolumeStep = 0.1f;
  static constexpr float kScaleStep = 0.1f;
  static constexpr float kOpacityStep = 0.1f;

  enum class Page { GENERAL = 0, CONTROLS = 1, KEYS = 2 };

  WidgetRef btnClose{this, "btnClose"};
  WidgetRef btnBgClose{this, "btnBgClose", WidgetRef::kOptional};
  // Tabs and pages.
  WidgetRef btnTabGeneral{this, "btnTabGeneral"};
  WidgetRef btnTabControls{this, "btnTabControls"};
  WidgetRef btnTabKeys{this, "btnTabKeys"};
  WidgetRef pageGeneral{this, "pageGeneral"};
  WidgetRef pageControls{this, "pageControls"};
  WidgetRef pageKeys{this, "pageKeys"};
  // General.
  WidgetRef btnSound{this, "btnSound"};
  WidgetRef btnMusic{this, "btnMusic"};
  WidgetRef iconSound{this, "iconSound"};
  WidgetRef iconMusic{this, "iconMusic"};
  std::vector<std::string> spriteSounds, spriteMusics;  ///< [0] off, [1] on
  WidgetRef btnMusicDown{this, "btnMusicDown"};
  WidgetRef btnMusicUp{this, "btnMusicUp"};
  WidgetRef barMusic{this, "barMusic"};
  WidgetRef btnSoundDown{this, "btnSoundDown"};
  WidgetRef btnSoundUp{this, "btnSoundUp"};
  WidgetRef barSound{this, "barSound"};
  WidgetRef btnLanguage{this, "btnLanguage"};
  WidgetRef textLanguage{this, "textLanguage"};
  /// The language list; its items are the LanguageSelectItems under it.
  WidgetRef languagePanel{this, "languagePanel"};
  WidgetRef btnCloseLanguage{this, "btnCloseLanguage"};
  WidgetRef textName{this, "textName"};
  WidgetRef btnEditName{this, "btnEditName"};
  WidgetRef btnFullscreen{this, "btnFullscreen", WidgetRef::kOptional};
  WidgetRef iconFullscreen{this, "iconFullscreen", WidgetRef::kOptional};
  std::vector<std::string> spriteFullscreen;  ///< [0] windowed, [1] fullscreen
  WidgetRef btnRate{this, "btnRate"};
  WidgetRef textVersion{this, "textVersion"};
  // Controls.
  WidgetRef btnSizeDown{this, "btnSizeDown"};
  WidgetRef btnSizeUp{this, "btnSizeUp"};
  WidgetRef barSize{this, "barSize"};
  WidgetRef btnOpacityDown{this, "btnOpacityDown"};
  WidgetRef btnOpacityUp{this, "btnOpacityUp"};
  WidgetRef barOpacity{this, "barOpacity"};
  WidgetRef previewButton{this, "previewButton", WidgetRef::kOptional};
  // Keys: the rows are the KeyBindingRows on pageKeys.
  WidgetRef btnResetKeys{this, "btnResetKeys"};
  /// Personalised analytics on or off (its label says which).
  WidgetRef btnAnalytics{this, "btnAnalytics", WidgetRef::kOptional};
  WidgetRef textAnalytics{this, "textAnalytics", WidgetRef::kOptional};
  WidgetRef textKeyHint{this, "textKeyHint"};

  static void DescribeFields(eng::FieldList<DialogSettingView>& f);

  void Prepare() override;
  void Init() override;

  // --- what the buttons do (public so tests and menus can press them) ------------
  void ShowPage(Page page);
  Page page() const { return page_; }
  void OnSoundClick();
  void OnMusicClick();
  void StepMusicVolume(int steps);
  void StepSoundVolume(int steps);
  void OnLanguageClick();
  void OnCloseLanguageClick();
  /// A language item was chosen.
  void SelectLanguage(LanguageSelectItem& item);
  void OnEditNameClick();
  void OnFullscreenClick();
  void OnAnalyticsClick();
  void OnRateClick();
  void StepButtonSize(int steps);
  void StepButtonOpacity(int steps);
  /// Waits for the next key (keyboard) or button (gamepad) for the row's action.
  void StartCapture(KeyBindingRow& row, bool gamepad);
  bool capturing() const { return captureRow_ != nullptr; }
  /// While a key is being captured every key goes to the binding.
  bool UsesKeyboardFocus() const override { return !capturing(); }
  void OnResetKeysClick();
  void OnCloseClick();

  /// Every text of the dialog in the running language.
  void ShowTexts();

 protected:
  void OnViewCreate() override;
  void OnBackKey() override;
  void OnFrame() override;

 private:
  std::vector<LanguageSelectItem*> LanguageItems() const;
  std::vector<KeyBindingRow*> KeyRows() const;
  void ShowSwitches();
  void ShowBars();
  void ShowKeys();
  void EndCapture();
  void Log(const std::string& button);

  Page page_ = Page::GENERAL;
  KeyBindingRow* captureRow_ = nullptr;
  bool captureGamepad_ = false;
  uint64_t captureFrame_ = 0;
};
