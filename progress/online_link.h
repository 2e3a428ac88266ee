// What the realtime connection needs from the progress store: the profile's
// messages declared to its registries, and its hooks (the player id, the
// session-start and "Login" messages, where the replies are kept). Both are
// part of InstallProgressHooks.
#pragma once

/// Declares "CS_INIT_SESSION", "CS_UPDATE_INFO" and "CS_LOG_EVENT" to the
/// connection's registries (again changes nothing).
void DeclareProfileMessages();

/// Fills OnlineHooks and GameManager::loadCachedServerReplies.
void InstallOnlineHooks();
