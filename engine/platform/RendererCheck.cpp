#include "engine/platform/RendererCheck.h"

#include "engine/backend/MessageBox.h"
#include "engine/backend/Window.h"
#include "engine/platform/HtmlLog.h"

bool CheckRenderer()
{
    std::string failure;
    if (backend::LoadGlLibrary(failure))
        return true;
    ReportRendererFailure(failure);
    return false;
}

void ReportRendererFailure(const std::string& failure)
{
    LogError("DirectX Version:", "Required DirectX 8.0 or latest (" + failure + ")");
    backend::ShowMessageBox("DirectX Version:", "Required DirectX 8.0 or latest");
}
