/*
 * Animates the sail scene from one time value, t. The water, clouds and ropes are drawn inside a
 * view rectangle, then the sail grid is drawn on the full viewport over them. Update moves the
 * wind curves and the clouds; t is read here but not advanced. The constructor finds the pictures,
 * starts a ParusController, scatters the clouds and builds the random sway curves that the water
 * samples, and the destructor stops the controller. A missing or unready picture skips its part of
 * the drawing.
 */
#include "game/screens/Parus.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/util/MathFunctions.h"
#include "engine/util/Random.h"
#include "game/screens/ParusController.h"
#include "gui/ResourceAccess.h"
#include "gui/WidgetFactory.h"
#include "gui/controllers/ControllerManager.h"

#include <cmath>

namespace {

// The view of the water, clouds and rigging: its corner from the top-left
// of the screen, and its size.
const int kViewX = 282;
const int kViewY = 8;
const int kViewWidth = 510;
const int kViewHeight = 566;
const float kBandHeight = 58.0f;

// Sets the address mode on a found picture; a missing one stays null, and the draw steps skip it.
Sprite* SailPicture(const char* name, int addressMode)
{
    Sprite* picture = GuiResources::FindTexture(name);
    if (picture)
        picture->SetAddressMode(addressMode);
    return picture;
}

bool BindIfLoaded(const Sprite* picture)
{
    if (!picture || !picture->Ready())
        return false;
    picture->Bind();
    return true;
}

void NewCloud(Parus::Cloud& cloud)
{
    // For a non-negative RandomInt, y falls in 150..549 and speed in 0.01..0.03475, in steps of
    // 0.00025.
    cloud.y = static_cast<float>(RandomInt() % 400 + 150);
    cloud.speed = static_cast<float>(RandomInt() % 100) * 0.00025f + 0.01f;
}

// A curve from v through 30 to 49 random keys back to v, each -0.3 to 0.3.
void BuildSway(SplinePath<float>& curve)
{
    const float first = RandomTimes(0.0000182806f) - 0.3f;
    curve.addKey(first);
    const int count = 30 + RandomIndex(20);
    for (int i = 0; i < count; ++i)
        curve.addKey(RandomTimes(0.0000182806f) - 0.3f);
    curve.addKey(first);
    curve.CalculateGradient(false);
}

// One layer of the water: the band 510 x 58 at the view's bottom, tiled at
// the size and scrolled by the offsets. The picture repeats, so the tiles
// are one quad whose texture window spans the band.
void DrawWaterLayer(float size, float a, float b)
{
    // Only the fractional parts are kept, with a first divided by 4: a = 5 gives 1.25, so uStart
    // is 0.25.
    const float uStart = a / 4.0f - std::floor(a / 4.0f);
    const float vStart = b - std::floor(b);
    // The band holds 510 / size repeats of the picture across, about two at size 256.
    g_renderDevice.DrawQuadUV(Vector3(0.0f, 0.0f, 0.0f), Vector3(static_cast<float>(kViewWidth), 0.0f, 0.0f),
                              Vector3(0.0f, kBandHeight, 0.0f),
                              Vector3(static_cast<float>(kViewWidth), kBandHeight, 0.0f), uStart,
                              uStart + static_cast<float>(kViewWidth) / size, vStart, vStart + kBandHeight / size);
}

Vector3 At(float x, float y)
{
    return Vector3(x, y, 0.0f);
}

} // namespace

Parus::Parus(const std::string& widgetName, const TiXmlElement*)
    : Widget(widgetName)
    , windA({0.0f, 0.0f, -1.5f, 0.5f, 0.5f, -1.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f}, -1.5f)
    , windB({0.0f, 0.0f, -0.5f, 1.8f, 1.6f, 0.0f, 1.0f, 0.0f, 0.0f, 1.0f, 0.0f}, -0.5f)
{
    _sail = SailPicture("#ParusTex", 2);
    _ropes = SailPicture("#Verevki", 1);
    _bands = SailPicture("#Machta", 1);
    _cloud = SailPicture("#Cloud", 1);
    _water = SailPicture("#Water", 1);
    kernel.AddController(new ParusController(this));

    clouds.resize(kClouds);
    for (Cloud& cloud : clouds) {
        // Clouds start across -100..599 in x. Update sends any cloud past 650 back to -100 with a
        // new height and speed.
        cloud.x = static_cast<float>(RandomInt() % 700 - 100);
        NewCloud(cloud);
    }
    // Each sway curve gets its own random keys.
    for (SplinePath<float>& curve : sway)
        BuildSway(curve);
}

Parus::~Parus()
{
    kernel.StopControllersOf(this);
}

void Parus::Update(float dt)
{
    windA.Advance(dt);
    windB.Advance(dt);
    for (Cloud& cloud : clouds) {
        // A cloud at speed 0.01 moves 0.6 pixels a second.
        cloud.x += cloud.speed * kCloudPace * dt;
        if (cloud.x > 650.0f) {
            cloud.x = -100.0f;
            NewCloud(cloud);
        }
    }
}

Parus::SailPoint Parus::GridPoint(int i, int j) const
{
    const float fi = static_cast<float>(i);
    const float fj = static_cast<float>(j);
    // The wave runs along the diagonal i + j and moves with t.
    const float wave = 0.5f * (fi + fj) + t;
    // The bend is scaled by sines near zero at 0 and 8, so the corners barely move and the middle
    // bends most. The same d shifts both x and y, so points move along the diagonal.
    const float d = std::sin(wave) * (std::sin(0.125f * 3.14f * fi) + std::sin(0.125f * 3.14f * fj));
    SailPoint point;
    point.x = 312.0f + 56.5f * fi + d;
    point.y = 63.0f + 62.75f * fj + d;
    // u and v stay on the undisturbed grid, so the picture stretches with the bend instead of
    // sliding.
    point.u = 56.5f * fi;
    point.v = 62.75f * fj;
    // The shading swings between 215 and 255 grey, slightly behind the wave.
    const auto grey = static_cast<std::uint8_t>(static_cast<int>(235.0f + 20.0f * std::sin(wave - 0.1f)));
    point.colour = Color(grey, grey, grey, 255);
    return point;
}

void Parus::DrawWater()
{
    RenderDevice& device = g_renderDevice;
    if (!BindIfLoaded(_water))
        return;
    // t is wrapped into [0, 1) once every 3000 units before the sway curves are sampled.
    float T = t / 3000.0f;
    T -= std::floor(T);
    float c[kSwayCurves];
    for (int k = 0; k < kSwayCurves; ++k)
        c[k] = sway[k].getGlobalFrame(T);
    // Curve 0 sampled at frame 5 is the same on every draw, since the curves never change after
    // construction.
    const float c0End = sway[0].getGlobalFrame(5.0f);

    device.SetBlendMode(kBlendNormal);
    // The first layer is drawn normally and the other three are added over it. The tile size
    // wobbles with t in every layer but the last.
    DrawWaterLayer(256.0f + 2.0f * std::sin(0.2f * t), c[0] + 0.25f, c[1] + 0.52f);
    device.SetBlendMode(kBlendAdditive);
    DrawWaterLayer(247.0f + std::sin(0.25f * t), c[2] + 0.5f - c[4] / 3.0f, c[3] + 0.3f - c0End / 3.0f);
    DrawWaterLayer(250.0f + 2.0f * std::sin(t / 6.0f), c[4] + 0.75f - c[0] / 2.0f, c[5] + 0.2f - c[1] / 2.0f);
    DrawWaterLayer(251.0f, c[5], c[4] + 0.24f);
    device.SetBlendMode(kBlendNormal);
}

void Parus::DrawClouds()
{
    if (!BindIfLoaded(_cloud))
        return;
    for (const Cloud& cloud : clouds) {
        // Faster clouds are drawn bigger: the slowest, at speed 0.01, is 64 x 48.
        const float w = 64.0f * (0.8f + 20.0f * cloud.speed);
        const float h = 0.75f * w;
        // The cloud's lower three quarters.
        g_renderDevice.DrawQuadUV(At(cloud.x, cloud.y), At(cloud.x + w, cloud.y), At(cloud.x, cloud.y + h),
                                  At(cloud.x + w, cloud.y + h), _cloud->Window(0.0f, 0.0f, 64.0f, 48.0f));
    }
}

void Parus::DrawRopes()
{
    RenderDevice& device = g_renderDevice;
    if (BindIfLoaded(_ropes)) {
        // The ropes' picture: the left group in its columns 0 to 144, the
        // right group in 144 to 288; each rope runs from the picture's
        // bottom to its row 600, bent at its knee.
        const Sprite& ropes = *_ropes;
        const float top = ropes.V(600.0f);
        // The left group.
        device.PushMatrix();
        device.Translate(Vector3(35.0f, 541.0f, 0.0f));
        // The lower segment's length swings between 150 and 250, and the knee sits that far above
        // the translated base.
        const float l1 = 200.0f + 50.0f * std::sin(0.1f * t);
        // The knee's sideways shift is five times the wind curve at twice its phase.
        const float k1 = 5.0f * windA.At(2.0f * windA.phase);
        const float q1 = ropes.V(600.0f - l1);
        const Vector3 knee1L = At(k1 + 3.0f * std::sin(1.1f * t) - 70.0f, -l1);
        const Vector3 knee1R = At(k1 + std::sin(1.13f * t + 1.0f) + 2.0f, -l1);
        // The lower quad runs from the knee to the base with texture rows from q1 to row 600, and
        // the upper quad from y -600 to the knee with rows 0 to q1, so the texture splits at the
        // knee.
        device.DrawQuadUV(knee1L, knee1R, At(-70.0f, std::cos(1.11f * t - 1.0f)), At(2.0f, 0.0f), 0.0f,
                          ropes.U(144.0f), q1, top);
        // The upper ends repeat the knee's wobble without the wind shift.
        device.DrawQuadUV(At(3.0f * std::sin(1.1f * t) - 70.0f, -600.0f), At(std::sin(1.13f * t + 1.0f) + 2.0f, -600.0f),
                          knee1L, knee1R, 0.0f, ropes.U(144.0f), 0.0f, q1);
        device.PopMatrix();
        // The right group.
        device.PushMatrix();
        device.Translate(Vector3(477.0f, 541.0f, 0.0f));
        const float l2 = 200.0f + 50.0f * std::sin(t / 9.0f + 1.0f);
        const float k2 = 5.0f * windB.At(2.0f * windB.phase);
        const float q2 = ropes.V(600.0f - l2);
        const Vector3 knee2L = At(k2 + 2.0f * std::sin(1.1f * t) - 24.0f, -l2);
        const Vector3 knee2R = At(k2 + std::sin(1.1f * t) + 48.0f, -l2);
        device.DrawQuadUV(knee2L, knee2R, At(-24.0f, 0.0f), At(48.0f, 0.0f), ropes.U(144.0f), ropes.U(288.0f), q2,
                          top);
        device.DrawQuadUV(At(-24.0f, -600.0f), At(48.0f, -600.0f), knee2L, knee2R, ropes.U(144.0f), ropes.U(288.0f),
                          0.0f, q2);
        device.PopMatrix();
    }
    if (BindIfLoaded(_bands)) {
        // The mast's two bands, one above the other in its picture.
        device.DrawRectUV(Rect(-2, 478, 512, 96), _bands->Window(0.0f, 108.0f, 512.0f, 96.0f));
        device.DrawRectUV(Rect(-2, -6, 512, 108), _bands->Window(0.0f, 0.0f, 512.0f, 108.0f));
    }
}

void Parus::DrawSail()
{
    RenderDevice& device = g_renderDevice;
    if (!BindIfLoaded(_sail))
        return;
    // Each cell takes its corners from GridPoint, so neighbouring cells get identical shared
    // corners and the sail stays joined.
    for (int i = 0; i < kGrid; ++i) {
        for (int j = 0; j < kGrid; ++j) {
            const SailPoint bl = GridPoint(i, j);
            const SailPoint br = GridPoint(i + 1, j);
            const SailPoint tl = GridPoint(i, j + 1);
            const SailPoint tr = GridPoint(i + 1, j + 1);
            // The texture window uses bl's and br's u and bl's and tl's v, which are values on the
            // undisturbed grid.
            device.DrawQuadColored(At(bl.x, bl.y), At(br.x, br.y), At(tl.x, tl.y), At(tr.x, tr.y), bl.colour,
                                   br.colour, tl.colour, tr.colour, _sail->U(bl.u), _sail->U(br.u), _sail->V(bl.v),
                                   _sail->V(tl.v));
        }
    }
    // The fittings at the sail's corners, from the atlas's right column.
    device.DrawRectUV(Rect(312, 47, 32, 32), _sail->Window(480.0f, 448.0f, 32.0f, 32.0f));
    device.DrawRectUV(Rect(307, 548, 32, 32), _sail->Window(480.0f, 480.0f, 32.0f, 32.0f));
    device.DrawRectUV(Rect(759, 45, 32, 32), _sail->Window(480.0f, 416.0f, 32.0f, 32.0f));
}

void Parus::Draw()
{
    RenderDevice& device = g_renderDevice;
    device.ResetColor();
    // The water, clouds and ropes are drawn within the view; the sail follows once the full
    // viewport is restored, so it lies over them.
    device.BeginViewport2D(kViewX, kViewY, kViewWidth, kViewHeight);
    DrawWater();
    DrawClouds();
    DrawRopes();
    device.SetFullViewport();
    device.End2D();
    DrawSail();
    device.ResetColor();
}

Widget* CreateParus(const TiXmlElement* element)
{
    return CreateWidgetOfKind<Parus>(element);
}
