// The links of a windowed run: each opens in the system's browser. Headless
// runs and tests keep the default, which only logs the link.
#pragma once

#include <string>

#include "ui/dialog_services.h"

class SystemLinks : public IDialogLinks {
 public:
  void OpenUrl(const std::string& url) override;
};
