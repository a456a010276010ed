#pragma once

// A script's source compiled as luac writes it: the binary chunk that
// lua_dump gives. Empty when the source does not compile.

#include <string>

namespace testing_support {

std::string PrecompiledScript(const std::string& source);

} // namespace testing_support
