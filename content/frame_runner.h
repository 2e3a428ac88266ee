// The runner objects of content work: an object kept across scene changes
// whose frame tick calls a function, so that work finished on a worker thread
// is taken up on the main thread, once a frame.
#pragma once

#include <functional>
#include <string>

namespace content {

/// Creates (or, when it exists, takes over) the object `name` in the running engine's persistent scene with a
/// behaviour that calls `tick` every frame. Without an engine (tools, tests
/// that step by hand) nothing is created and the caller ticks itself.
void CreateFrameRunner(const std::string& name, std::function<void()> tick);

}  // namespace content
