/*
 * A water widget with no mouse input. It defaults to the rect (40, 0, 600, 600), which screen-rect
 * elements in its XML can replace. It looks up the "#MAP_WATER" picture once and logs an error if
 * it is missing. It registers its phase controller with the kernel, and Draw passes that phase to
 * DrawDriftingWater. That function draws the picture three times with additive blending, each
 * layer shifted by a different offset derived from the phase.
 */
#include "gui/widgets/Water.h"

#include "engine/platform/HtmlLog.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "gui/controllers/ControllerManager.h"
#include "gui/widgets/SolidRect.h"
#include "gui/widgets/WidgetServices.h"

namespace {

// This uniform scale is applied to the texture matrix for each layer.
const float kTiling = 3.6f;

} // namespace

Water::Water(const std::string& widgetName, const TiXmlElement* element)
    : Widget(widgetName, Rect(40, 0, 600, 600))
{
    fixed = true;
    ignoresMouse = true;
    ReadScreenRectElements(*this, element);
    picture = GetWidgetPicture("#MAP_WATER");
    if (picture)
        picture->linearFilter = true;
    else
        LogError("Water picture error", name + ": the picture \"#MAP_WATER\" is not registered; no water is drawn.");
    // Held inside the widget, never deleted by the manager: the phase takes
    // itself out of the lists when the widget goes.
    kernel.AddHeldController(&phase);
}

Water::~Water() = default;

void Water::MouseDoubleClick(const Point&) {}

void DrawDriftingWater(const Sprite& picture, const Rect& area, float phase)
{
    // Additive blending brightens the places where the three layers overlap.
    g_renderDevice.SetBlendMode(kBlendAdditive);
    picture.Bind();
    g_renderDevice.SetMatrixMode(RenderDevice::kTexture);
    // For example, a phase of 0.1 shifts the layers by (0.1, 0.1), (0.4, -0.1) and (-0.1, -0.3),
    // so they move apart in different directions.
    const float offsets[3][2] = {{phase, phase}, {phase + 0.3f, -phase}, {-phase, phase - 0.4f}};
    for (const auto& offset : offsets) {
        g_renderDevice.Translate(Vector3(offset[0], offset[1], 0.0f));
        g_renderDevice.ScaleUniform(kTiling);
        g_renderDevice.DrawRect(area);
        // The texture matrix is reset after each layer, so one layer's shift and scale never add
        // to the next.
        g_renderDevice.LoadIdentity();
    }
    // The world matrix and normal blending are restored for whatever is drawn after the water.
    g_renderDevice.SetMatrixMode(RenderDevice::kWorld);
    g_renderDevice.SetBlendMode(kBlendNormal);
}

void Water::Draw()
{
    // Without the picture, the device colour is left untouched as well.
    if (!picture)
        return;
    g_renderDevice.SetColor(color);
    DrawDriftingWater(*picture, Rect(position.x, position.y, size.x, size.y), phase._phase);
    g_renderDevice.ResetColor();
}

void Water::Reset() {}
