// The fake hero's behaviour type (see the header).
#include "tests/level/level_fakes.h"

#include "engine/core/fields.h"

namespace level_test {
ENGINE_DEFINE_BEHAVIOUR(FakeHero)
}  // namespace level_test
