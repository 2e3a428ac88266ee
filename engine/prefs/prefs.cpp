#include "engine/prefs/prefs.h"

namespace eng {
std::unique_ptr<Prefs> OpenPrefs(const EngineConfig&) { return std::make_unique<Prefs>(); }
}  // namespace eng
