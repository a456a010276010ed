/*
 * Pixel helpers for GL tests that draw through the global render device on an 800 x 600 screen,
 * with failure pictures saved as PPM files named after the current test. GlTestContext::Open
 * creates the window, sets up image buffers and the device, and may begin a 2D frame; Close undoes
 * these steps in reverse.
 */
#include "tests/support/GlTestContext.h"

#include "engine/render/ImageBuffers.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <cstring>
#include <filesystem>
#include <fstream>

namespace testing_support {

namespace {

// Taken before any test changes the current folder.
const std::string g_startFolder = std::filesystem::current_path().string();

} // namespace

void ClearScreen()
{
    g_renderDevice.EnableTexture(false);
    g_renderDevice.SetColor(Color(kBackground[0], kBackground[1], kBackground[2], 255));
    // The whole area is filled untextured, so texturing is turned off for the rectangle and back
    // on after it.
    g_renderDevice.DrawRect(0, 0, 800, 600);
    g_renderDevice.ResetColor();
    g_renderDevice.EnableTexture(true);
}

Rgb At(int x, int y)
{
    const auto p = g_renderDevice.Gl().ReadPixels(x, y, 1, 1);
    // Only the first three of the pixel's bytes are taken; the fourth is ignored.
    return {p[0], p[1], p[2]};
}

void ExpectAt(int x, int y, const Rgb& expected, int tolerance)
{
    const Rgb actual = At(x, y);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance)
            << "pixel (" << x << ", " << y << ") channel " << i << ": got " << actual[0] << "," << actual[1] << ","
            << actual[2];
}

void UploadTexture(Texture& texture, int w, int h, const std::vector<std::uint32_t>& argb, bool alpha)
{
    // Copies argb.size() * 4 bytes into the shared buffer, e.g. 16 for a 2 x 2 picture, before
    // setting the size fields and calling Upload.
    std::memcpy(g_pixelBuffer, argb.data(), argb.size() * 4);
    texture.image.width = w;
    texture.image.height = h;
    texture.image.bytesPerPixel = 4;
    texture.image.hasAlpha = alpha;
    texture.Upload(true);
}

void UploadPicture(Sprite& sprite, int w, int h, const std::vector<std::uint32_t>& argb)
{
    UploadTexture(sprite, w, h, argb);
    sprite.imageWidth = sprite.textureWidth = w;
    sprite.imageHeight = sprite.textureHeight = h;
}

void SaveScreenPicture(const std::string& path)
{
    const auto pixels = g_renderDevice.Gl().ReadPixels(0, 0, 800, 600);
    std::ofstream out(path, std::ios::binary);
    out << "P6\n800 600\n255\n";
    // Rows are written from y = 599 down because ReadPixels gives the bottom row first while PPM
    // starts at the top; each 4-byte pixel contributes its first three bytes.
    for (int y = 599; y >= 0; --y)
        for (int x = 0; x < 800; ++x)
            out.write(reinterpret_cast<const char*>(&pixels[(y * 800 + x) * 4]), 3);
}

std::string TestPicturePath(const std::string& suffix)
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Pictures go to the folder the tests started in; e.g. test Draws with suffix "-after" gives
    // <start>/Draws-after.ppm.
    return g_startFolder + "/" + info->name() + suffix + ".ppm";
}

::testing::AssertionResult GlTestContext::Open(const char* title, bool begin2D)
{
    backend::WindowDesc desc;
    desc.title = title;
    if (!_window.Create(desc))
        return ::testing::AssertionFailure() << "no window: " << SDL_GetError();
    AllocateImageBuffers();
    g_renderDevice.Init(_window);
    if (begin2D) {
        g_renderDevice.BeginFrame();
        g_renderDevice.Begin2D();
        _in2D = true;
    }
    return ::testing::AssertionSuccess();
}

void GlTestContext::Close()
{
    if (!_window.IsOpen())
        return;
    // The picture is saved before End2D and Release, while the frame is still drawn.
    if (::testing::Test::HasFailure())
        SaveScreenPicture(TestPicturePath());
    if (_in2D)
        g_renderDevice.End2D();
    _in2D = false;
    g_renderDevice.Release();
    _window.Destroy();
}

} // namespace testing_support
