// Connects the hooks the foundation layer leaves open to what this layer
// knows: the rating prompt reads the selection from GameManager and its
// thresholds from the remote configuration, the chosen language lives in the
// protected store, and behaviours' SendMessage goes
// to the realtime connection. Called once at start-up.
#pragma once

void InstallProgressHooks();
