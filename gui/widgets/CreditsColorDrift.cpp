/*
 * Runs the credits roll each frame. It advances the roll clock that Credits::ScrollOffset reads,
 * updates the shared fish and advances both arch colours. It and its Credits widget point at each
 * other; Forget and the destructor clear both links, so neither side keeps a pointer to the other
 * once it is gone.
 */
#include "gui/widgets/CreditsColorDrift.h"

#include "gui/effects/SwimmingFish.h"
#include "gui/widgets/Credits.h"
#include "gui/widgets/CreditsModule.h"

CreditsColorDrift::CreditsColorDrift(Credits* credits) : _credits(credits)
{
    _arc1.Start();
    _arc2.Start();
}

CreditsColorDrift::~CreditsColorDrift()
{
    if (_credits)
        _credits->_drift = nullptr;
    if (CreditsModule().drift == this)
        CreditsModule().drift = nullptr;
}

void CreditsColorDrift::Update(float dt)
{
    // Wraps to 0 once the clock reaches the roll time, so the credits restart from _from. A drift
    // with no widget also stays at 0.
    _time += dt;
    // A roll of no length never moves: its clock stays at 0.
    if (!_credits || _time >= _credits->_rollTime)
        _time = 0.0f;
    for (SwimmingFish& fish : CreditsModule().fish)
        fish.Update(dt);
    _arc1.Advance(dt, ColorDrift::Turn::PastPeriod);
    _arc2.Advance(dt, ColorDrift::Turn::PastPeriod);
}

void CreditsColorDrift::OnWidgetDeleted(const Widget* widget)
{
    // Only the deletion of its own widget ends the drift; other widgets' deletions are ignored.
    if (widget && widget == _credits)
        Forget();
}

void CreditsColorDrift::Forget()
{
    if (_credits)
        _credits->_drift = nullptr;
    _credits = nullptr;
    // Finishing lets the controller manager remove the drift later; it is not deleted here.
    _finished = true;
}
