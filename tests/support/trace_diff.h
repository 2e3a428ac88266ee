// How a run's trace (see app/run_trace.h) differs from a recorded one, in the
// words a developer needs to find the change: the report fields that changed,
// the first frame where the hero left his recorded path and by how much, and
// the objects that ended elsewhere.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace test_support {

/// One line per difference, most telling first; empty when the two agree.
std::vector<std::string> TraceDifferences(const nlohmann::json& recorded, const nlohmann::json& now);

}  // namespace test_support
