/*
 * Owns the device's GL lifetime, render-state switches, texture binding and vertex-buffer calls,
 * and keeps in members what GL was last told. Init must come before any GL call: it sets default
 * states, identity transforms and the full viewport, then builds the shared batches. Release shuts
 * GL down and clears the fonts, batch buffers and texture tracking, and the file-level flag lets
 * sprite releasers check the context after the device is gone. Bind records the texture's
 * coverage, filter and address mode in the bound member, which the quad drawing in
 * RenderDeviceQuads.cpp reads to decide how to draw.
 */
#include "engine/render/RenderDevice.h"

#include "engine/backend/Window.h"
#include "engine/platform/HtmlLog.h"
#include "engine/platform/MainWindow.h"
#include "engine/render/Font.h"
#include "engine/render/ImageBuffers.h"
#include "engine/render/ImageLoader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/VertexBatch.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kClearColor = 0xFF3C3C3Cu;
constexpr std::uint32_t kFogColor = 0xFF012F8Du;

// A plain flag rather than a member: it can be read after the device object
// itself has been destroyed at the end of the program.
bool g_contextLive = false;

} // namespace

// currentStack starts on worldStack to match matrixMode's default of kWorld.
RenderDevice::RenderDevice() : currentStack(&worldStack)
{
    worldStack.reserve(8);
    textureStack.reserve(8);
    projectionStack.reserve(8);
    // Room for 100 glyphs; longer strings grow it.
    glyphVertices.reserve(600);
}

RenderDevice::~RenderDevice() = default;

void RenderDevice::Init(backend::Window& mainWindow)
{
    window = &mainWindow;
    windowed = g_windowed;
    // The context must exist before padding is decided, because the non-power-of-two check queries
    // it.
    gl.Init(mainWindow.Handle());
    // Pictures are padded if that was requested for this start, or if the GL cannot take
    // non-power-of-two textures.
    SetPicturesPaddedToPowerOfTwo(PicturesPaddedAtNextStart() || !gl.HasNonPowerOfTwoTextures());
    SetDefaultStates();
    world = view = projection = texture = Matrix4();
    gl.SetTransform(backend::TransformKind::World, world.Data());
    gl.SetTransform(backend::TransformKind::View, view.Data());
    gl.SetTransform(backend::TransformKind::Projection, projection.Data());
    gl.SetTransform(backend::TransformKind::Texture, texture.Data());
    // The shared batches are created last, once the context is live and the transforms and
    // viewport are set.
    SetFullViewport();
    lastTexture = 0;
    textureOn = false;
    initialized = true;
    g_contextLive = true;
    CreateParticleBuffer();
    CreateQuadBatch();
}

void RenderDevice::Release()
{
    if (!initialized)
        return;
    // GL is shut down first. The members below are only reset afterwards, so a second call returns
    // early at the initialized check.
    gl.Shutdown();
    // Fonts hold device textures: they go with the device.
    currentFont = nullptr;
    fonts.clear();
    ownedFonts.clear();
    reportedMissingFonts.clear();
    // The batch handles are zeroed, not deleted: their GPU objects went with the context.
    g_quadBatch.buffer = 0;
    g_particleBatch.buffer = 0;
    lastTexture = 0;
    textureOn = false;
    window = nullptr;
    initialized = false;
    g_contextLive = false;
}

bool RenderDevice::ContextLive()
{
    return g_contextLive;
}

void RenderDevice::SetDefaultStates()
{
    gl.EnableDepthTest(true);
    gl.SetDepthFuncLessEqual();
    // Depth is tested with less-or-equal against the clear depth of 1, but never written.
    gl.EnableDepthWrite(false);
    gl.EnableAlphaTestAlways(true);
    gl.EnableFog(false);
    fogOn = false;
    gl.SetLinearFog(0.0f, 1.0f, kFogColor);
    // Normal alpha blending is the standing state from the first frame on.
    gl.EnableBlend(true);
    blendOn = true;
    gl.SetBlendFunc(backend::BlendFactor::SrcAlpha, backend::BlendFactor::InvSrcAlpha);
    // blendMode 0 is the normal alpha mode that SetBlendMode stores for both 0 and 1.
    blendMode = 0;
}

void RenderDevice::Restore()
{
    if (!initialized)
        return;
    // Reapplies the stored mode so that the default states and identity matrices come back. The
    // view matrix is not reset.
    SetWindowed(windowed);
}

void RenderDevice::SetWindowed(int mode)
{
    windowed = mode;
    SetDefaultStates();
    SetTransformState(kWorld, Matrix4());
    SetTransformState(kProjection, Matrix4());
    SetTransformState(kTexture, Matrix4());
}

void RenderDevice::BeginFrame()
{
    // A depth of 1 is the farthest value, so any depth passes the less-or-equal test on the next
    // frame.
    gl.Clear(kClearColor, 1.0f);
}

void RenderDevice::EndFrame()
{
    gl.Flush();
}

void RenderDevice::LogAdapterInfo()
{
    std::string vendor, renderer, version;
    gl.AdapterStrings(vendor, renderer, version);
    g_log.WritePlain("D3D Driver: " + vendor);
    g_log.WritePlain("Description: " + renderer);
    g_log.WritePlain("Version: " + version);
}

int RenderDevice::IsWindowed() const
{
    return g_windowed;
}

void RenderDevice::SetBlendMode(int mode)
{
    // Modes 0 and 1 both give source-alpha blending and store 0. Mode 2 is additive. Any other
    // value leaves the blend state as it was.
    if (mode == 0 || mode == 1) {
        gl.SetBlendFunc(backend::BlendFactor::SrcAlpha, backend::BlendFactor::InvSrcAlpha);
        blendMode = 0;
    } else if (mode == 2) {
        gl.SetBlendFunc(backend::BlendFactor::SrcAlpha, backend::BlendFactor::One);
        blendMode = 2;
    }
}

void RenderDevice::EnableAlphaBlend(bool on)
{
    gl.EnableBlend(on);
    blendOn = on;
}

void RenderDevice::EnableFog(bool on)
{
    gl.EnableFog(on);
    fogOn = on;
}

void RenderDevice::EnableTexture(bool on)
{
    gl.SetTexture(on ? lastTexture : 0);
    // Texturing counts as on only when a texture has been bound. Turning it on with lastTexture 0
    // draws untextured.
    textureOn = on && lastTexture != 0;
}

void RenderDevice::SetColor(const Color& c)
{
    color = c.ToArgb();
}

void RenderDevice::SetAlpha(std::uint8_t a)
{
    // Keeps white and replaces only the alpha: for example, a = 0x80 gives 0x80FFFFFF.
    color = (std::uint32_t(a) << 24) | 0xFFFFFFu;
}

void RenderDevice::CreateTexture(Texture& t)
{
    const ImageData& image = t.image;
    if (image.IsEmpty())
        return;
    if (!FitsImageBuffer(image.width, image.height)) {
        LogImageError("Can't create a texture of " + std::to_string(image.width) + " x " +
                      std::to_string(image.height) + ": it does not fit the image buffer.");
        return;
    }
    // The texture is created from the shared g_pixelBuffer, so the buffers must exist before the
    // upload.
    AllocateImageBuffers();
    if (t.deviceTexture)
        ReleaseTexture(t);
    t.deviceTexture = gl.CreateTexture(image.width, image.height, image.hasAlpha, g_pixelBuffer);
}

void RenderDevice::NoteUnloadedPicture(const Texture& t)
{
    // Only a picture with a size but no GPU texture is counted. Empty pictures and uploaded ones
    // are not.
    if (t.deviceTexture != 0 || t.image.IsEmpty())
        return;
    ++unloadedPictureBinds;
    lastUnloadedPicture = &t;
}

void RenderDevice::BindTexture(const Texture& t)
{
    // Any pending upload is finished first, so deviceTexture is current before it is read.
    t.FinishDeferredUpload();
    NoteUnloadedPicture(t);
    lastTexture = t.deviceTexture;
    gl.BindTexture(t.deviceTexture, t.addressMode, t.linearFilter, false);
    // The quad-trimming code in DrawBlendedQuad relies on this record.
    bound = BoundTexture{t.coverage, t.linearFilter, t.addressMode, false};
    textureOn = t.deviceTexture != 0;
}

void RenderDevice::BindTextureAlphaOnly(const Texture& t)
{
    t.FinishDeferredUpload();
    NoteUnloadedPicture(t);
    lastTexture = t.deviceTexture;
    gl.BindTexture(t.deviceTexture, t.addressMode, t.linearFilter, true);
    bound = BoundTexture{t.coverage, t.linearFilter, t.addressMode, true};
    textureOn = t.deviceTexture != 0;
}

void RenderDevice::ReleaseTexture(Texture& t)
{
    if (!t.deviceTexture)
        return;
    // If the texture is the one last bound, lastTexture is cleared so that EnableTexture(true)
    // never rebinds a deleted handle.
    if (lastTexture == t.deviceTexture) {
        lastTexture = 0;
        textureOn = false;
    }
    gl.DeleteTexture(t.deviceTexture);
    t.deviceTexture = 0;
}

void RenderDevice::CreateVertexBuffer(VertexBatch& batch, std::uint32_t n)
{
    if (batch.buffer)
        gl.DeleteVertexBuffer(batch.buffer);
    batch.buffer = gl.CreateVertexBuffer(n);
}

void RenderDevice::UploadVertexBuffer(VertexBatch& batch)
{
    // Only vertices that exist are uploaded: with vertexCount 10 and 6 stored vertices, 6 go up.
    const auto count = std::min<std::size_t>(batch.vertexCount, batch.vertices.size());
    gl.UploadVertexBuffer(batch.buffer, batch.vertices.data(), static_cast<unsigned>(count));
}

void RenderDevice::DrawVertexBuffer(const VertexBatch& batch)
{
    // Integer division drops a partial triangle: 7 vertices draw 2 triangles.
    gl.DrawVertexBuffer(batch.buffer, batch.vertexCount / 3);
}

void RenderDevice::DrawStripZTest(const VertexBatch& batch)
{
    gl.EnableDepthTest(true);
    gl.SetDepthFuncLessEqual();
    // Never more triangles than the vertices in memory make.
    const std::size_t most = batch.vertices.size() >= 3 ? batch.vertices.size() - 2 : 0;
    const auto count = std::min<std::size_t>(batch.primitiveCount, most);
    gl.DrawTriangleStrip(batch.vertices.data(), static_cast<unsigned>(count));
}

void RenderDevice::ReleaseVertexBuffer(VertexBatch& batch)
{
    gl.DeleteVertexBuffer(batch.buffer);
    batch.buffer = 0;
}
