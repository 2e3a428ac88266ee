// The outside services' kits, made from the command line before the first
// scene starts them: our analytics collector (--analytics) and our house
// ads (--promotions). Without an address a kit is not made: the analytics
// manager then logs nothing and the ads answer "not available".
#pragma once

namespace eng {
struct EngineConfig;
}

namespace app {

struct Options;

/// Makes the kits the options ask for; stops them again when it goes, before
/// the engine whose objects their ads are drawn with.
class OutsideServices {
 public:
  OutsideServices(const Options& options, const eng::EngineConfig& config);
  ~OutsideServices();
  OutsideServices(const OutsideServices&) = delete;
  OutsideServices& operator=(const OutsideServices&) = delete;
};

}  // namespace app
