#pragma once

// Play tests that draw into a real GL context: the context opened for the
// test, a plain white picture for the effects to bind, and the pointer's
// picture.

#include "PlayFixture.h"

#include "engine/render/Sprite.h"
#include "tests/support/GlTestContext.h"

#include <cstdint>
#include <vector>

// Gives the board a 64 x 64 pointer picture whose pointer, green, fills its
// lower-left 45 x 45 points, as the game's pointer pictures do.
inline void GivePointerPicture(GameField& board)
{
    std::vector<std::uint32_t> pixels(64 * 64, 0u);
    for (int y = 0; y < 45; ++y)
        for (int x = 0; x < 45; ++x)
            pixels[static_cast<std::size_t>(y * 64 + x)] = 0xFF00FF00u;
    auto* pointer = new Sprite;
    testing_support::UploadTexture(*pointer, 64, 64, pixels);
    pointer->textureWidth = pointer->textureHeight = pointer->imageWidth = pointer->imageHeight = 64;
    board._cursorSprite.reset(pointer);
}

class GlPlayTest : public PlayTest {
protected:
    explicit GlPlayTest(const char* title) : _title(title) {}

    void SetUp() override
    {
        ASSERT_TRUE(_gl.Open(_title));
        testing_support::UploadTexture(_white, 2, 2, std::vector<std::uint32_t>(4, 0xFFFFFFFFu));
    }
    void TearDown() override
    {
        PlayTest::TearDown();
        _gl.Close();
    }

    testing_support::GlTestContext _gl;
    Sprite _white;

private:
    const char* _title;
};
