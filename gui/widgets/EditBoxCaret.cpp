/*
 * Runs the caret's blink. Every half second _time wraps and phase flips, and alpha follows an
 * eased ramp, up or down according to phase. The box and its caret each clear the other's pointer
 * when either one goes.
 */
#include "gui/widgets/EditBoxCaret.h"

#include "engine/util/MathFunctions.h"
#include "gui/widgets/EditBox.h"

#include <algorithm>

EditBoxCaret::~EditBoxCaret()
{
    if (_box && _box->caret == this)
        _box->caret = nullptr;
}

void EditBoxCaret::OnWidgetDeleted(const Widget* widget)
{
    if (!widget || widget != _box)
        return;
    _box = nullptr;
    _finished = true;
}

void EditBoxCaret::Update(float dt)
{
    _time += 2.0f * dt;
    if (_time > 1.0f) {
        _time -= 1.0f;
        phase = !phase;
    }
    const int eased = static_cast<int>(255.0f * ease(_time, 0.3f, 0.3f));
    // The alpha is clamped to 0..255 in case the eased value falls outside the byte range.
    alpha = std::clamp(phase ? eased : 255 - eased, 0, 255);
}
