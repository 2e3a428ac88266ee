// The remote configuration the studio serves (server/config/remote_config.json),
// applied as a fetch from the game server applies it, and the catalogues
// rebuilt from it: the shop as players see it online.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "content/remote/remote_config_kit.h"
#include "content/remote_app_config.h"
#include "progress/item_catalog.h"

namespace meta_test {

inline void ApplyStudioConfig() {
  const auto path = std::filesystem::path(TEST_DATA_DIR).parent_path() / "server" / "config" / "remote_config.json";
  std::ifstream in(path);
  ASSERT_TRUE(in) << path;
  const nlohmann::json file = nlohmann::json::parse(in);
  content::RemoteConfigKit kit({});
  kit.SetValuesForTests(file.at("values"));
  RemoteAppConfig::LoadConfigFromRemote(kit);
  ItemCatalog::Init();
}

}  // namespace meta_test
