// HouseAdView: how a house promotion is drawn, built from the engine's UI
// widgets above everything else. Full screen: a dark backdrop, the
// promotion's picture (pictures, for a rewarded one, follow each other with a
// slow zoom, as a short film would), its title, a countdown, and a close
// button that appears when the countdown ends; a rewarded one also has a
// "skip" that gives nothing. The banner is a strip at the bottom of the safe
// area. Everything a kit can tell the player is in the labels it sets.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {
class GameObject;
class UiText;
class UiImage;
class UiRect;
}  // namespace eng

namespace ads {

class HouseAdView {
 public:
  struct Content {
    std::string title;
    std::vector<std::string> pictures;  ///< picture paths the sprite cache can read
  };
  /// Builds the full-screen view in the running engine; nothing without one.
  HouseAdView(const Content& content, bool rewarded, std::function<void()> onClose, std::function<void()> onSkip,
              std::function<void()> onTap);
  ~HouseAdView();
  HouseAdView(const HouseAdView&) = delete;
  HouseAdView& operator=(const HouseAdView&) = delete;

  /// `elapsed` and `length` in seconds; the close button shows once `closable`.
  void Show(float elapsed, float length, bool closable);

  /// The banner strip (a separate object): shown or hidden.
  static void ShowBanner(const std::string& title, const std::string& picture);
  static void HideBanner();
  static bool BannerShowing();

  eng::GameObject* root() const { return root_; }

 private:
  eng::GameObject* root_ = nullptr;
  eng::UiImage* picture_ = nullptr;
  eng::UiText* countdown_ = nullptr;
  eng::UiRect* progress_ = nullptr;  ///< how much of a rewarded film has run (its width)
  eng::GameObject* close_ = nullptr;
  eng::GameObject* skip_ = nullptr;
  Content content_;
};

}  // namespace ads
