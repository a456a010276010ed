/*
 * Keeps the current layer and a stack of the layers under it. Each change of current layer goes
 * through Refresh, which rebuilds the input map and drops queued messages. pushLayer saves the
 * current layer on the stack, popLayer restores the top one, and SetLayer swaps the current layer
 * without touching the stack. Drawing paints the stacked layers from the front of the list, then
 * the current one on top.
 */
#include "gui/ScreenImpl.h"

#include "gui/InputMap.h"
#include "engine/platform/InputState.h"
#include "engine/render/RenderDevice.h"
#include "gui/FontAccess.h"
#include "gui/Layer.h"
#include "gui/LayerHandler.h"
#include "gui/Message.h"
#include "gui/ResourceAccess.h"
#include "gui/StringTable.h"

namespace Core {

void ScreenImpl::pushLayer(Layer* layer)
{
    if (current)
        stack.push_back(current);
    current = layer;
    Refresh();
}

void ScreenImpl::popLayer()
{
    if (stack.empty())
        return;
    current = stack.back();
    stack.pop_back();
    Refresh();
}

void ScreenImpl::SetLayer(Layer* layer)
{
    current = layer;
    Refresh();
}

void ScreenImpl::ClearLayers()
{
    stack.clear();
    current = nullptr;
    Refresh();
}

std::string ScreenImpl::GetTopLayerName() const
{
    return current ? current->name : std::string();
}

void ScreenImpl::ReleaseLayerResources()
{
    // A copy: releasing must not depend on the stack staying put.
    const std::list<Layer*> stacked = stack;
    // Only stacked layers release their groups; the current layer keeps its own.
    for (Layer* layer : stacked)
        GuiResources::ReleaseGroup(layer->name);
}

void ScreenImpl::Refresh()
{
    g_inputWidgets.Clear();
    if (current)
        current->RegisterInput();
    // A move at the pointer's position lets the new widgets update their hover state without
    // waiting for the mouse.
    g_inputWidgets.SendMouseMove(g_input.ScreenPoint());
    // Messages posted for the old layer are dropped, so the new layer's handler never sees them.
    g_messageQueue.clear();
}

void ScreenImpl::DispatchMessages()
{
    Layer* layer = current;
    if (!layer)
        return;
    // Messages posted while draining are handled in the same call; without a handler, they are
    // still drained and discarded.
    while (!g_messageQueue.empty()) {
        const Message message = g_messageQueue.front();
        g_messageQueue.pop_front();
        if (LayerHandler* handler = layer->GetHandler())
            handler->HandleMessage(message);
    }
}

void ScreenImpl::Draw(bool paused)
{
    for (Layer* layer : stack)
        layer->Draw();
    if (current)
        current->Draw();
    if (paused)
        DrawPauseVeil();
}

void ScreenImpl::DrawPauseVeil()
{
    g_renderDevice.EnableTexture(false);
    // Alpha 175 of 255 darkens the whole 800 by 600 area without hiding it.
    g_renderDevice.SetColor(Color(0, 0, 0, 175));
    g_renderDevice.DrawRect(0, 0, 800, 600);
    g_renderDevice.ResetColor();
    DrawFontString("Letter", Point(400, 300), GetText("Pause"), 1.0f, 2);
}

} // namespace Core
