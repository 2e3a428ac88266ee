// Connects the hooks the foundation layer leaves open to what this layer
// knows: the rating prompt reads the selection from GameManager and its
// thresholds from the remote configuration, and behaviours' SendMessage goes
// to the realtime connection. Called once at start-up.
#pragma once

void InstallProgressHooks();
