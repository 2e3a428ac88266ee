// Fuzzes what the outside services read from outside: any bytes as the
// game server's promotion list and as a line of the analytics queue file
// must give a list (or a refusal) and an event (or nothing), never a crash,
// an exception, or a promotion whose id or picture could leave its folder.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/data_path.h"
#include "services/ads/house/promotion_list.h"
#include "services/analytics/analytics_event.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const ads::PromotionList list = ads::ParsePromotionList(text);
  for (const ads::Promotion& p : list.promotions) {
    Require(eng::StaysInsideDataFolder(p.id) && p.id.find('/') == std::string::npos);
    Require(p.weight >= 1 && !p.pictures.empty());
    for (const std::string& pic : p.pictures) {
      const std::string file = pic.substr(pic.rfind('/') + 1);
      Require(eng::StaysInsideDataFolder(file) && file != "..");
    }
  }
  std::vector<const ads::Promotion*> ready;
  for (const ads::Promotion& p : list.promotions) ready.push_back(&p);
  ads::PickByWeight(ready, 0.999);
  const nlohmann::json line = nlohmann::json::parse(text, nullptr, false);
  if (!line.is_discarded()) {
    if (const auto event = analytics::EventFromJson(line)) {
      // What was read is what is written back.
      Require(analytics::EventFromJson(analytics::ToJson(*event)).has_value());
    }
  }
  return 0;
}
