#pragma once

// The texture coordinates of a rectangle of a picture: u of its left and
// right edges, v of its lower and upper edges (v runs upward). A sprite
// gives the window of a rectangle of its pixels (Sprite::Window), so that
// the same pixels are drawn whether the picture fills its texture or sits
// padded in a larger one.

struct TextureWindow {
    float uLeft = 0.0f;
    float uRight = 1.0f;
    float vBottom = 0.0f;
    float vTop = 1.0f;

    // The same pixels mirrored left to right, and upside down.
    TextureWindow MirroredX() const { return {uRight, uLeft, vBottom, vTop}; }
    TextureWindow MirroredY() const { return {uLeft, uRight, vTop, vBottom}; }
};
