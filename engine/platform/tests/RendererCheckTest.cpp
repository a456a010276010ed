#include "engine/platform/RendererCheck.h"

#include "engine/backend/MessageBox.h"
#include "engine/platform/PlayerMessage.h"
#include "tests/support/ScopedLogFile.h"

#include <gtest/gtest.h>

#include <string>

// The box of a renderer that cannot run keeps the check's fixed words; the
// reason is in the log, where it is not lost.
TEST(RendererCheck, TheBoxKeepsItsFixedWordsAndTheLogHasTheReason)
{
    testing_support::ScopedLogFile log;
    std::string title;
    std::string text;
    backend::SetMessageBoxShower([&](const std::string& boxTitle, const std::string& boxText) {
        title += boxTitle;
        text += boxText;
    });
    ReportRendererFailure("OpenGL 2.1 is not available: the driver offers 2.0");
    backend::SetMessageBoxShower(nullptr);
    ForgetPlayerMessages();
    EXPECT_EQ(title, "DirectX Version:");
    EXPECT_EQ(text, "Required DirectX 8.0 or latest");
    const std::string logged = log.ShownText();
    EXPECT_NE(logged.find("Required DirectX 8.0 or latest (OpenGL 2.1 is not available: the driver offers 2.0)"),
              std::string::npos)
        << logged;
}
