// Connects the hooks the foundation layer leaves open to what this layer
// knows: the rating prompt reads the selection from GameManager and its
// thresholds from the remote configuration, the chosen language lives in the
// protected store, behaviours' SendMessage goes to the realtime connection,
// and the connection's replies land in GameManager and the profile
// (online_link.h). Called once at start-up.
#pragma once

void InstallProgressHooks();
