// The game keeps some state for the whole process: the managers' flags and
// records (GameManager, SoundManager, the configuration records), the hooks
// one layer installs for another (audio, dialog services, level select, the
// message sender), the live session and dialog pointers, the translation
// cache and the event bus. A real run sets them up once at start; tests and
// tools that make several engines in one process start each run from here.
//
// Not reset: per-type singletons, which start afresh under each new engine
// by themselves, read-only caches keyed by file (tile sets), and the random
// generators, which a test that needs a sequence seeds itself.
#pragma once

namespace app {

/// Puts every process-wide value of the game back to what a fresh process
/// has. Call with no engine running: live objects would keep pointers into
/// what this clears.
void ResetStaticState();

}  // namespace app
