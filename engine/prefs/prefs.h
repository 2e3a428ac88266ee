// The persistent key-value preferences store. (Filled in by the prefs module.)
#pragma once

#include <memory>

namespace eng {

struct EngineConfig;

class Prefs {
 public:
  virtual ~Prefs() = default;
};

std::unique_ptr<Prefs> OpenPrefs(const EngineConfig& config);

}  // namespace eng
