/*
 * Supplies the per-frame services a game Application runs on; MakeGameApplication hands one
 * instance to the Application it builds. The methods cover device readiness, message dispatch,
 * controllers, sound, the logo and the drawing of one frame, all through global services such as
 * g_renderDevice, g_cursor, g_input, Screen and kernel. Drawing belongs between BeginFrame, which
 * opens the frame and then 2D mode, and EndFrame, which closes them in reverse and presents the
 * window.
 */
#include "app/GameFrameServices.h"

#include "engine/platform/Application.h"
#include "engine/platform/CustomCursor.h"
#include "engine/platform/InputState.h"
#include "engine/platform/LogoWidget.h"
#include "engine/platform/MainWindow.h"
#include "engine/sound/SoundSystemImpl.h"
#include "gui/InputMap.h"
#include "gui/ScreenImpl.h"
#include "gui/controllers/ControllerManager.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"

#include <string>

bool GameFrameServices::DeviceReady()
{
    // A GL context is never lost.
    return g_application && g_application->mainWindow && g_application->mainWindow->IsCreated();
}

void GameFrameServices::ResetCursorImage()
{
    if (g_cursor)
        g_cursor->SetNormal();
}

void GameFrameServices::DrainMessages()
{
    Screen.DispatchMessages();
}

void GameFrameServices::ResendMousePosition()
{
    g_inputWidgets.SendMouseMove(g_input.ScreenPoint());
}

void GameFrameServices::ActivatePendingControllers()
{
    // Pending controllers are flushed only when some are queued.
    if (kernel.HasPending())
        kernel.FlushPending();
}

void GameFrameServices::UpdateControllers(float step)
{
    kernel.Update(step);
}

void GameFrameServices::UpdateSound(float step)
{
    g_sound.UpdateTracks(step);
}

void GameFrameServices::UpdateLogo(float step)
{
    if (g_logoWidget)
        g_logoWidget->Update(step);
}

void GameFrameServices::BeginFrame()
{
    g_renderDevice.BeginFrame();
    g_renderDevice.Begin2D();
}

void GameFrameServices::DrawSplash()
{
    // Nothing is drawn when splashes are off, when no sprite exists, or when its texture has a
    // zero or negative size, such as a width of 0.
    if (!g_drawSplash || !g_splashSprite || g_splashSprite->textureWidth <= 0 || g_splashSprite->textureHeight <= 0)
        return;
    const Sprite& splash = *g_splashSprite;
    // The change goes through the pointer because splash is a const reference; filtering is set
    // before Bind on every call.
    g_splashSprite->linearFilter = true;
    splash.Bind();
    // The whole texture is stretched over 0,0 to 800,600 whatever the image's own size.
    g_renderDevice.DrawRectUV(Rect(0, 0, 800, 600), splash.Whole());
}

void GameFrameServices::DrawScreen(bool paused)
{
    Screen.Draw(paused);
}

void GameFrameServices::DrawCursor()
{
    // This only sets the pressed image; ResetCursorImage is what returns the cursor to normal.
    if (g_cursor && g_input.buttonDown && g_cursor->IsActive())
        g_cursor->SetPressed();
    // Normal alpha blending for the cursor and everything after it.
    g_renderDevice.EnableAlphaBlend(true);
    g_renderDevice.SetBlendMode(0);
    // Blending is set even when there is no application; only the cursor work is skipped.
    if (!g_application)
        return;
    g_application->UpdateCursorVisibility();
    // A custom cursor is drawn at the input position; otherwise the system cursor is chosen by
    // whether the custom cursor reports a highlight.
    if (g_application->customCursorInUse) {
        if (g_cursor)
            g_cursor->Draw(g_input.x, g_input.y);
    } else {
        g_application->SetSystemCursor(g_cursor && g_cursor->IsHighlighted());
    }
}

void GameFrameServices::DrawFrameRate(int framesPerSecond)
{
    // Drawn outside the visible 800 x 600 screen; the font stays selected.
    g_renderDevice.SelectFont("TitleLight");
    // The count is written as plain digits, so 60 becomes "60".
    g_renderDevice.DrawString(1790, 570, std::to_string(framesPerSecond), 1.0f, 0, false);
}

void GameFrameServices::EndFrame()
{
    // Closes 2D mode and then the frame, the reverse of BeginFrame; presenting needs the main
    // window.
    g_renderDevice.End2D();
    g_renderDevice.EndFrame();
    if (g_application && g_application->mainWindow)
        g_application->mainWindow->Present();
}
