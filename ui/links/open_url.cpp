/*
 * Hooks a button's click at start; each click hands the link to the installed link service, then
 * logs the analytics key unless it is empty.
 */
#include "ui/links/open_url.h"

#include "engine/core/fields.h"
#include "engine/ui/button.h"
#include "foundation/handler_list.h"
#include "services/analytics/remote_service_manager.h"
#include "ui/dialog_services.h"
#include "ui/widgets/base_button.h"

GAME_DEFINE_BEHAVIOUR(OpenUrl)

void OpenUrl::DescribeFields(eng::FieldList<OpenUrl>& f) {
  f.add("btnOpen", &OpenUrl::btnOpen).add("url", &OpenUrl::url).add("keyAnalytics", &OpenUrl::keyAnalytics);
}

void OpenUrl::Start() {
  eng::GameObject* target = btnOpen ? btnOpen.get() : &gameObject();
  eng::Button* button = nullptr;
  // A BaseButton's inner button comes first; a plain eng::Button on the same object is the
  // fallback.
  if (auto* game = target->GetBehaviour<BaseButton>()) button = game->button();
  if (!button) button = target->GetBehaviour<eng::Button>();
  if (!button) return;
  button->onClick.push_back([this](const eng::PointerEvent&) { Open(); });
}

void OpenUrl::Open() {
  DialogServices::Links().OpenUrl(url);
  if (!keyAnalytics.empty()) RemoteServiceManager::Log(keyAnalytics);
}
