#include "app/content_lookups.h"

#include <string>

#include "content/asset_bundle_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "ui/dialog/dialog_canvas.h"

namespace app {

void InstallContentLookups() {
  DialogCanvas::SetBundleLoader(
      [](const std::string& bundle, const std::string& templateName, eng::GameObject* parent) -> eng::GameObject* {
        const size_t slash = templateName.find_last_of('/');
        const std::string asset = slash == std::string::npos ? templateName : templateName.substr(slash + 1);
        const std::optional<std::string> text = AssetBundleManager::GetAsset(bundle, asset);
        if (!text) return nullptr;
        // A template that does not build throws; the canvas logs it and
        // copies the built-in one.
        return parent->scene()->InstantiateFromText(bundle + "/" + asset, *text, parent);
      });
}

}  // namespace app
