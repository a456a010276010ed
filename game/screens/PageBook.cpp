/*
 * Shows a book of animated text pages over a backdrop with swimming fish and two lit arches. The
 * pages are read from a file at construction and share one effects object. Clicks count only while
 * the shared BookState says the books are shown: a click on an unfinished page finishes it, and a
 * click on a finished page posts "Next" "press". The arches and the blink come from the history
 * controller in BookState; without it the arches are skipped and the blink stays dark.
 */
#include "game/screens/PageBook.h"

#include "engine/platform/HtmlLog.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "game/screens/BookPagesFile.h"
#include "game/screens/BookState.h"
#include "game/screens/HistoryController.h"
#include "gui/StringTable.h"
#include "gui/controllers/ControllerManager.h"

#include <algorithm>

namespace {

bool Uploaded(const Sprite* picture)
{
    return picture && picture->Ready() && picture->textureWidth > 0 && picture->textureHeight > 0;
}

// The picture at its image size, with its corner at (x, y); mirrored left
// to right, with its right edge there.
void DrawImage(const Sprite& picture, int x, int y, bool mirrored = false)
{
    picture.Bind();
    const int w = picture.imageWidth;
    // A negative width flips the quad, so the mirrored picture extends left from x.
    g_renderDevice.DrawRectUV(Rect(x, y, mirrored ? -w : w, picture.imageHeight), picture.Whole());
}

Color Translucent(Color colour, float value)
{
    // The level, truncated, becomes the alpha.
    colour.a = static_cast<std::uint8_t>(static_cast<int>(value));
    return colour;
}

} // namespace

PageBook::PageBook(const std::string& widgetName, const std::string& pagesFile) : Widget(widgetName)
{
    ReadBookPages(pagesFile, _pages, kPages);
    for (TextWithEffects& page : _pages) {
        page.SetOwner(&_pageEffects);
        page.Reset();
    }
}

PageBook::~PageBook()
{
    kernel.StopControllersOf(this);
}

bool PageBook::PageFinished() const
{
    const TextWithEffects& page = _pages[_currentPage];
    // An empty page counts as finished, so a click on it moves on at once.
    return page.Size() == 0 || page.AllFinished();
}

void PageBook::MouseUp(const Point&)
{
    if (!Books().booksShown)
        return;
    if (PageFinished())
        PostMessage(Message("Next", "press"));
    else
        CurrentPage().Finish();
}

void PageBook::AcceptMessage(const Message& message)
{
    if (message.is("SetPage")) {
        SetPage(message.integerParam);
    } else if (message.is("Finish")) {
        CurrentPage().StopFlames();
    } else if (message.is("Show")) {
        Books().booksShown = message.integerParam > 0;
        // The history flag is refreshed on every Show, whether it shows or hides.
        Books().historyIsShown = IsHistory();
    }
}

void PageBook::SetPage(int page)
{
    // A page out of range is logged and leaves the current page as it is.
    if (page < 0 || page >= kPages) {
        LogError("Book pages", name + ": there is no page " + std::to_string(page) + " (pages 0 to 2); \"SetPage\" is ignored.");
        return;
    }
    // The old page's flames stop before the switch, and the new page starts over.
    CurrentPage().StopFlames();
    _currentPage = page;
    CurrentPage().Reset();
}

void PageBook::DrawFish(bool front)
{
    g_renderDevice.EnableFog(true);
    // Fog is on only while the fish are drawn.
    for (SwimmingFish& fish : Books().fish)
        fish.DrawEx(front);
    g_renderDevice.EnableFog(false);
    g_renderDevice.ResetColor();
}

void PageBook::DrawBackdrop()
{
    RenderDevice& device = g_renderDevice;
    const BookState& books = Books();
    if (Uploaded(books.firstPlane))
        DrawImage(*books.firstPlane, 0, 0);
    const HistoryController* controller = books.historyController;
    if (controller && Uploaded(books.arcMask)) {
        device.SetBlendMode(kBlendAdditive);
        device.SetColor(Translucent(controller->_lights[0]._color, controller->_lights[0]._level));
        DrawImage(*books.arcMask, 400, 0);
        // The same arch mirrored to the left.
        device.SetColor(Translucent(controller->_lights[1]._color, controller->_lights[1]._level));
        DrawImage(*books.arcMask, 392, 0, true);
        device.SetBlendMode(kBlendNormal);
        device.ResetColor();
    }
}

void PageBook::DrawClickToContinue()
{
    RenderDevice& device = g_renderDevice;
    const std::string text = GetText("ClickToContinue");
    const float blink = Books().historyController ? Books().historyController->_blink : 0.0f;
    device.SetBlendMode(kBlendAdditive);
    // The light font is drawn first, added, then the title font over it in the pulsing grey.
    device.SelectFont("TitleLight");
    device.DrawString(400, 50, text, 1.0f, 2, false);
    // A triangle pulse: blink 0 gives 0, 0.25 gives 127, 0.5 gives 255 and 0.75 gives 128, clamped
    // to 0..255.
    const int alpha = blink <= 0.5f ? static_cast<int>(510.0f * blink) : 255 - static_cast<int>(510.0f * (blink - 0.5f));
    device.SetColor(Color(static_cast<std::uint8_t>(std::max(0, std::min(255, alpha)))));
    device.SelectFont("Title");
    device.DrawString(400, 50, text, 1.0f, 2, false);
    device.SetBlendMode(kBlendNormal);
    device.ResetColor();
}

void PageBook::Draw()
{
    // The back fish go behind the backdrop and the front fish in front of it, even while the books
    // are hidden.
    DrawFish(false);
    DrawBackdrop();
    DrawFish(true);
    if (!Books().booksShown)
        return;
    const Point page(kPageX, kPageY);
    CurrentPage().DrawAt(page);
    // The effects are drawn at the page's point, after the page's text.
    _pageEffects.DrawAt(page);
    if (PageFinished())
        DrawClickToContinue();
}
