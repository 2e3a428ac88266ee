// The hooks' one instance.
#include "online/online_hooks.h"

OnlineHooks& OnlineHooks::Current() {
  static OnlineHooks hooks;
  return hooks;
}
