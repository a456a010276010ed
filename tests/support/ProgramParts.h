#pragma once

// The program's own frame services and start parts, as its composition root
// makes them, for tests that draw a frame or start the application the way
// the program does. Both are stateless: one shared object each.

#include "engine/platform/ApplicationParts.h"
#include "engine/platform/FrameServices.h"

namespace testing_support {

FrameServices& ProgramFrameServices();
ApplicationParts& ProgramStartParts();

} // namespace testing_support
