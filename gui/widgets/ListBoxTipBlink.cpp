/*
 * Loads the tip pictures once and, on each update, advances two shared animations. The first is
 * the glow pulse, which flips phase every 1 / 1.4 seconds and eases between rising and falling.
 * The second, while tipState is 0, is the tip's fade-in over half a second, after which tipAlpha
 * holds at 255 in state 1.
 */
#include "gui/widgets/ListBoxTipBlink.h"

#include "engine/util/MathFunctions.h"
#include "gui/widgets/WidgetServices.h"

#include <algorithm>

ListBoxTipBlink::ListBoxTipBlink()
{
    for (int i = 0; i < kTipPictureCount; ++i)
        tipPictures[i] = GetWidgetPicture("#TipShtuka" + std::to_string(i));
}

ListBoxTipBlink::~ListBoxTipBlink()
{
    // Clearing the global lets list boxes see that the controller is gone, so they skip the glow
    // and the tip.
    if (g_listBoxTipBlink == this)
        g_listBoxTipBlink = nullptr;
}

void ListBoxTipBlink::Update(float dt)
{
    blinkTime += 1.4f * dt;
    if (blinkTime >= 1.0f) {
        blinkTime -= 1.0f;
        phase = !phase;
    }
    const int eased = static_cast<int>(255.0f * ease(blinkTime, 0.3f, 0.3f));
    alpha = phase ? eased : 255 - eased;

    if (tipState == 0) {
        tipTime += 2.0f * dt;
        if (tipTime >= 1.0f)
            tipState = 1;
        // Capped: past 255 the alpha byte would wrap and the tip blink out
        // for a frame.
        tipAlpha = std::min(static_cast<int>(tipTime * 255.0f), 255);
    } else if (tipState == 1) {
        tipAlpha = 255;
    }
}
