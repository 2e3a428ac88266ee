// The services the dialogs call that other parts of the game provide later,
// as seams with a "not available" default, so every dialog works now and the
// real services plug in with one Set call at start-up:
//  - DialogServerLog: view and click log events sent to the realtime server.
//    Default: "CS_LOG_EVENT" through the message sender, which drops them
//    while there is no connection.
//  - DialogAnalytics: named events of the analytics service (reward videos).
//    Default: the analytics manager, which logs nothing until started.
//  - DialogAds: interstitials and rewarded videos. Default: the ads layer
//    (AdsManager), which without an ad kit or a promotion to show answers
//    "not available": a rewarded video request fails at once.
//  - DialogLinks: opening a page (the store page). Default: logged only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class IDialogServerLog {
 public:
  virtual ~IDialogServerLog() = default;
  /// A dialog opened ("DialogPause").
  virtual void LogView(const std::string& viewName) = 0;
  /// A button of a dialog was clicked ("DialogPause", "ButtonResume").
  virtual void LogClick(const std::string& viewName, const std::string& buttonName) = 0;
};

class IDialogAnalytics {
 public:
  virtual ~IDialogAnalytics() = default;
  /// Integer parameters of an event ("Level" = 12).
  using Params = std::vector<std::pair<std::string, int>>;
  virtual void LogEvent(const std::string& eventName, const Params& params = {}) = 0;
};

class IDialogAds {
 public:
  virtual ~IDialogAds() = default;
  /// Shows an interstitial for the placement when one is ready.
  virtual void ShowInterstitial(const std::string& placement) = 0;
  virtual bool CanShowRewardedVideo() = 0;
  /// Plays a rewarded video; exactly one of the two actions runs, later or at once.
  virtual void ShowRewardedVideo(const std::string& placement, const std::string& description,
                                 std::function<void()> onSuccess, std::function<void()> onFailure) = 0;
  /// Hides the banner (full-screen dialogs that the banner would cover).
  virtual void HideBanner() {}
};

class IDialogLinks {
 public:
  virtual ~IDialogLinks() = default;
  virtual void OpenUrl(const std::string& url) = 0;
};

/// The installed services; each falls back to its "not available" default.
class DialogServices {
 public:
  DialogServices() = delete;

  static IDialogServerLog& ServerLog();
  static IDialogAnalytics& Analytics();
  static IDialogAds& Ads();
  static IDialogLinks& Links();

  /// nullptr restores the default.
  static void SetServerLog(std::shared_ptr<IDialogServerLog> log);
  static void SetAnalytics(std::shared_ptr<IDialogAnalytics> analytics);
  static void SetAds(std::shared_ptr<IDialogAds> ads);
  static void SetLinks(std::shared_ptr<IDialogLinks> links);
  /// Every service back to its default.
  static void ResetAll();
};
