#include "engine/render/Texture.h"

#include "engine/platform/HtmlLog.h"
#include "engine/render/ImageBuffers.h"
#include "engine/render/ImageLoader.h"
#include "engine/render/RenderDevice.h"

#include <string>

void Texture::Upload(bool freePixels)
{
    _deferredFile.clear();
    g_renderDevice.CreateTexture(*this);
    coverage = deviceTexture ? MeasureCoverage(g_pixelBuffer, image.width, image.height, image.hasAlpha)
                             : TextureCoverage();
    if (freePixels && image.ownsPixels)
        FreeImageBuffer(image);
}

void Texture::Bind() const
{
    g_renderDevice.BindTexture(*this);
}

void Texture::BindAlphaOnly() const
{
    g_renderDevice.BindTextureAlphaOnly(*this);
}

void Texture::Release()
{
    _deferredFile.clear();
    g_renderDevice.ReleaseTexture(*this);
}

void Texture::DeferUpload(const std::string& file)
{
    _deferredFile = file;
}

void Texture::FinishDeferredUpload() const
{
    if (_deferredFile.empty())
        return;
    // Never a const object: textures are made by their holders to be
    // uploaded.
    auto& self = const_cast<Texture&>(*this);
    const std::string file = std::move(self._deferredFile);
    self._deferredFile.clear();
    self.LoadPicture(file);
    // The start read the picture's header and put the rest off: a picture
    // that fails now is told as it would have been at the start, not left
    // to the log while the screen shows it missing.
    if (self.image.IsEmpty())
        ReportUnloadedPicture(file);
    self.Upload(true);
}

bool Texture::Ready() const
{
    FinishDeferredUpload();
    return deviceTexture != 0;
}

void Texture::LoadPicture(const std::string& file)
{
    image.Load(file);
}

bool Texture::SetAddressMode(int mode)
{
    switch (mode) {
    case 1:
        addressMode = backend::TextureAddress::Wrap;
        return true;
    case 2:
        addressMode = backend::TextureAddress::Mirror;
        return true;
    case 3:
        addressMode = backend::TextureAddress::Clamp;
        return true;
    default:
        LogError("Texture error", "The address mode " + std::to_string(mode) +
                                      " is none of 1 (wrap), 2 (mirror) and 3 (clamp); the texture keeps its mode.");
        return false;
    }
}
