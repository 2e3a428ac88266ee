// Link buttons: a click opens the screen's link and then records its analytics
// key, on every click; the windowed run's opener hands only web links and
// store pages to the system.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/web_link.h"
#include "engine/input/input.h"
#include "engine/ui/ui_image.h"
#include "services/analytics/remote_service_manager.h"
#include "tests/engine/ui/ui_test_support.h"
#include "ui/dialog_services.h"
#include "ui/links/open_url.h"
#include "ui/widgets/base_button.h"

namespace {

// Clicks a link button through injected pointer input and checks what reaches the link and
// analytics services, then checks which addresses the engine's link functions accept. The link
// recorder and the analytics callback append to one shared vector, so the order between the two
// services can be compared as well as their content. Both hold that vector by reference, so it has
// to outlive their registration.
class RecordedLinks : public IDialogLinks {
 public:
  explicit RecordedLinks(std::vector<std::string>& log) : log_(log) {}
  void OpenUrl(const std::string& url) override { log_.push_back("open " + url); }

 private:
  std::vector<std::string>& log_;
};

TEST(OpenUrl, EachClickOpensTheLinkThenRecordsItsKey) {
  std::vector<std::string> log;
  DialogServices::SetLinks(std::make_shared<RecordedLinks>(log));
  RemoteServiceManager::SetStarted(
      [&](const std::string& name, const RemoteServiceManager::Params&) { log.push_back("event " + name); });
  eng::Engine engine{eng::test::ScreenConfig(1920, 1080)};
  // The widget's centre is 200 from the left and 180 up from the bottom of a 1080-high screen.
  // Pointer positions count down from the top, so the clicks below go to y = 1080 - 180 = 900.
  eng::UiRect* rect = eng::test::AddWidget(engine.activeScene(), "Fanpage", nullptr, {0, 0}, {0, 0}, {.5f, .5f},
                                           {200, 180}, {200, 200});
  rect->gameObject().AddBehaviour<eng::UiImage>();
  rect->gameObject().AddBehaviour<BaseButton>();
  auto* link = rect->gameObject().AddBehaviour<OpenUrl>();
  link->url = "https://example.org/leafy";
  link->keyAnalytics = "click_fanpage";
  engine.Step();
  for (int click = 0; click < 2; ++click) {
    // Press, release and removal each get a frame of their own, so the button sees a full click
    // and the second round starts with no pointer left over.
    engine.input().InjectPointer(1, {200, 900}, true);
    engine.Step();
    engine.input().InjectPointer(1, {200, 900}, false);
    engine.Step();
    engine.input().RemoveInjectedPointer(1);
    engine.Step();
  }
  const std::vector<std::string> expected = {"open https://example.org/leafy", "event click_fanpage",
                                             "open https://example.org/leafy", "event click_fanpage"};
  EXPECT_EQ(log, expected);
  // Both registrations refer to the local log, so they are dropped before it goes out of scope.
  DialogServices::ResetAll();
  RemoteServiceManager::SetStarted(nullptr);
}

TEST(WebLink, OnlyAbsoluteWebLinksAndStorePagesGoToTheSystem) {
  const struct {
    const char* url;
    bool web;
  } cases[] = {
      {"https://play.example.com/store/apps/details?id=leafy", true},
      {"HTTP://example.org", true},
      {"http://example.org:8080/path#top", true},
      {"", false},
      {"https://", false},
      {"https:///etc/passwd", false},
      {"https://@", false},
      {"file:///home/player/.config", false},
      {"javascript:alert(1)", false},
      {"/usr/bin/xterm", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--new-window", false},
      {"ftp://example.org", false},
  };
  for (const auto& c : cases) EXPECT_EQ(eng::IsWebLink(c.url), c.web) << '"' << c.url << '"';
  EXPECT_TRUE(eng::IsStorePageLink("market://details?id=dev.smallstudio.platformer"));
  // A store page needs a non-empty id and takes no further parameter after it.
  EXPECT_FALSE(eng::IsStorePageLink("market://details?id="));
  EXPECT_FALSE(eng::IsStorePageLink("market://details?id=x&launch=/bin/sh"));
  EXPECT_FALSE(eng::IsStorePageLink("market://search?q=x"));
  EXPECT_FALSE(eng::OpenLink("file:///etc/passwd"));
}

}  // namespace
