// Connects the template look-ups of the higher layers to the content
// bundles: dialog views take their template from the bundle their type
// declares (asset: the last part of the template's name) before the
// built-in one. Levels look themselves up (game/level_template_source.h).
#pragma once

namespace app {

void InstallContentLookups();

}  // namespace app
