// Shared set-up of the progress tests: a headless engine with an in-memory
// store, every static holder of the progress layer reset, the log captured,
// and a recorder of the bus events the progress layer publishes.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/app_config.h"
#include "content/remote_app_config.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "foundation/app_utils.h"
#include "foundation/constant.h"
#include "foundation/event_manager.h"
#include "foundation/events.h"
#include "online/connection_manager.h"
#include "progress/game_manager.h"
#include "progress/item_catalog.h"
#include "progress/online_link.h"
#include "progress/protected/anti_cheat_pref.h"
#include "tests/engine/core/test_engine.h"

namespace progress_test {

/// Records the names of the pushed events, with the records' fields that matter.
class EventRecorder {
 public:
  EventRecorder() {
    for (const char* name : {EventConst::UPDATE_COIN, EventConst::UPDATE_HEART, EventConst::UPDATE_LEAF,
                             EventConst::UPDATE_BUY, EventConst::UPDATE_FREE_SPIN, EventConst::UPDATE_SHOP_CHARACTER,
                             EventConst::UPDATE_SHOP_BULLET, EventConst::COLLECT_CARD}) {
      EventManager::AddEvent(name, this, [this, name](EventArgs args) {
        std::string line = name;
        if (const auto* buy = dynamic_cast<const UpdateBuyEvent*>(args[0]))
          line += " " + std::to_string(buy->numPower) + "," + std::to_string(buy->numBullet) + "," +
                  std::to_string(buy->numHeart) + "," + std::to_string(buy->numLeaf);
        if (const auto* c = dynamic_cast<const UpdateShopCharacterEvent*>(args[0]))
          line += c->updateAll ? " all" : " " + std::to_string(static_cast<int>(c->characterId));
        if (const auto* b = dynamic_cast<const UpdateShopBulletEvent*>(args[0]))
          line += b->updateAll ? " all" : " " + std::to_string(static_cast<int>(b->bulletId));
        if (const auto* card = dynamic_cast<const CollectCardEvent*>(args[0]))
          line += " " + std::to_string(static_cast<int>(card->characterId));
        lines.push_back(line);
      });
      names_.push_back(name);
    }
  }
  ~EventRecorder() {
    for (const char* name : names_) EventManager::RemoveEvent(name, this);
  }
  std::vector<std::string> lines;

 private:
  std::vector<const char*> names_;
};

class ProgressTest : public ::testing::Test {
 protected:
  ProgressTest() {
    // The verbose lines (the connection's sends) are part of what these tests read.
    Constant::SHOW_LOG = true;
    previousSink_ = eng::SetLogSink([this](eng::LogLevel level, std::string_view line) {
      (level == eng::LogLevel::Error ? errors : infos).emplace_back(line);
    });
    AppUtils::Seed(7);
    DeclareProfileMessages();
  }
  ~ProgressTest() override {
    eng::SetLogSink(std::move(previousSink_));
  }

  eng::Prefs& prefs() { return engine.prefs(); }

  eng::Engine engine{eng::test::HeadlessConfig()};
  std::vector<std::string> errors, infos;

 private:
  eng::LogSink previousSink_;
};

}  // namespace progress_test
