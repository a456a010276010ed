/*
 * Loads images into sprites, either padded to power-of-two sizes or size-checked, as set by a
 * file-level switch that the render device sets at Init from the GL's abilities and the next-start
 * request. imageWidth and imageHeight keep the picture's own size, while textureWidth and
 * textureHeight keep the size after padding, and the draws use the latter. LoadSpriteFile loads,
 * optionally merges an alpha mask and uploads. The releaser frees the GPU texture only while the
 * device context is live.
 */
#include "engine/render/Sprite.h"

#include "engine/render/ImageLoader.h"
#include "engine/render/RenderDevice.h"

namespace {
bool g_padPictures = false;
// This is separate from g_padPictures: it is only read by RenderDevice::Init, so a change takes
// effect at the next start.
bool g_padAtNextStart = false;
} // namespace

TextureWindow Sprite::PaddedWindow(float u0, float u1, float v0, float v1) const
{
    // The fractions are scaled by the padded size, so they are measured over the padded texture.
    const float w = static_cast<float>(PaddedImageSize(imageWidth));
    const float h = static_cast<float>(PaddedImageSize(imageHeight));
    return {U(u0 * w), U(u1 * w), V(v0 * h), V(v1 * h)};
}

void SetPicturesPaddedToPowerOfTwo(bool padded)
{
    g_padPictures = padded;
}

bool PicturesPaddedToPowerOfTwo()
{
    return g_padPictures;
}

void PadPicturesAtNextStart(bool padded)
{
    g_padAtNextStart = padded;
}

bool PicturesPaddedAtNextStart()
{
    return g_padAtNextStart;
}

Sprite::Sprite()
{
    image.kind = 1;
}

Sprite::Sprite(const std::string& name) : Sprite()
{
    Load(name);
}

void Sprite::Load(const std::string& name)
{
    image.Load(name);
    imageWidth = image.width;
    // The picture's own size is recorded before padding changes image.width and image.height.
    imageHeight = image.height;
    if (g_padPictures) {
        PadImageToPowerOfTwo(image);
        // The padding is transparent black: keep the alpha channel whatever
        // the file had (a JPEG itself has none).
        image.hasAlpha = true;
    } else {
        CheckTextureSize(image);
    }
    textureWidth = image.width;
    textureHeight = image.height;
    // An image that is empty after these steps reports a size of zero.
    if (image.IsEmpty())
        imageWidth = imageHeight = 0;
}

void Sprite::LoadInfo(const std::string& name)
{
    ImageLoadRequest request{&image, name};
    // Reads only the image's header, so the sizes match what Load would give without loading the
    // pixels.
    ReadImageInfo(request);
    imageWidth = image.width;
    imageHeight = image.height;
    const bool empty = image.IsEmpty();
    textureWidth = empty ? 0 : g_padPictures ? PaddedImageSize(image.width) : image.width;
    textureHeight = empty ? 0 : g_padPictures ? PaddedImageSize(image.height) : image.height;
}

void Sprite::DrawAt(const Point& p) const
{
    g_renderDevice.DrawRect(p.x, p.y, textureWidth, textureHeight);
}

void Sprite::DrawFromTop(const Point& p) const
{
    Bind();
    // With y pointing up, the top edge is at p.y and the quad starts imageHeight below it.
    g_renderDevice.DrawRect(p.x, p.y - imageHeight, textureWidth, textureHeight);
}

void SpriteReleaser::operator()(Sprite* sprite) const
{
    if (!sprite)
        return;
    // After Release, or once the device is gone, the sprite is deleted without any GL call.
    if (RenderDevice::ContextLive())
        sprite->Release();
    delete sprite;
}

OwnedSprite LoadSpriteFile(const std::string& name, const ImageData* alphaMask)
{
    OwnedSprite sprite(new Sprite(name));
    // A file that loads no image gives null, and the sprite is freed by the releaser.
    if (sprite->image.IsEmpty())
        return nullptr;
    // The mask is merged before the upload, so the GPU texture carries the mask's alpha.
    if (alphaMask)
        MergeAlphaMask(*alphaMask, sprite->image);
    sprite->Upload(true);
    return sprite;
}

void PositionedSprite::Draw() const
{
    if (!sprite)
        return;
    sprite->Bind();
    g_renderDevice.DrawRect(x, y, sprite->textureWidth, sprite->textureHeight);
}
