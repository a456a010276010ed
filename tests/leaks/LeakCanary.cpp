// The leak checker's canary: a test program like the others (the shared
// test main, the compiled-in suppressions), with the GL driver and the
// script state open, that loses one block on purpose. run-canary.sh expects
// the leak report naming LeakOnPurpose and the program's failure: a change
// that silences the checker (a wide suppression, the check switched off, a
// report that no longer fails the program) makes the canary fail at once.
#include "engine/script/ScriptHost.h"
#include "tests/support/BoundScriptState.h"
#include "tests/support/GlTestContext.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace {

// run-canary.sh looks for a direct leak of this size.
constexpr std::size_t kLostBytes = 4242;

// The block passes through here on its way out, so the compiler keeps it.
char* volatile g_lastBlock = nullptr;

[[gnu::noinline]] void LeakOnPurpose()
{
    g_lastBlock = new char[kLostBytes];
    g_lastBlock = nullptr;
}

} // namespace

TEST(LeakCanary, OpensGlAndTheScriptStateAndLosesOneBlock)
{
    testing_support::GlTestContext gl;
    ASSERT_TRUE(gl.Open("leak canary"));
    testing_support::OpenBoundScriptState();
    ASSERT_TRUE(RunScriptString("canary = { sung = true }"));
    LeakOnPurpose();
    gl.Close();
}
