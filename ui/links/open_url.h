// OpenUrl: a link button. Placed beside a button (btnOpen), it opens `url`
// in the system's browser or store on each click and then records the
// analytics event `keyAnalytics`. The link, the button and the key are the
// screen's data.
#pragma once

#include <string>

#include "engine/core/object_ref.h"
#include "foundation/base_behaviour.h"

class OpenUrl : public BaseBehaviour {
  GAME_BEHAVIOUR(OpenUrl, BaseBehaviour)
 public:
  /// The button; its own object when not set.
  eng::ObjectRef btnOpen;
  std::string url;
  std::string keyAnalytics;

  static void DescribeFields(eng::FieldList<OpenUrl>& f);
  void Start() override;
  /// What a click does: open the link, then record the key.
  void Open();
};
