/*
 * Runs controllers through three places: the pending list (added but not started), the batches
 * FlushPending is activating, and the active list. Update makes one pass over the active list: it
 * flags each controller whose IsFinished returns true and advances the unpaused rest. It deletes
 * flagged controllers before and after the pass; held controllers, recorded in _held, are unlisted
 * instead of deleted. Detach nulls entries instead of erasing them, so a pass walking a list keeps
 * valid iterators. _passDepth leaves both the sweep of those nulls and deletion to the outermost
 * pass.
 */
#include "gui/controllers/ControllerManager.h"

#include "engine/platform/HtmlLog.h"

namespace Core {

void ControllerManager::AddController(IController* controller)
{
    // A null controller is logged and dropped, never queued.
    if (!controller) {
        LogErrorText("A null controller was not added");
        return;
    }
    _pending.push_back(controller);
    _hasPending = true;
}

void ControllerManager::AddHeldController(IController* controller)
{
    // The IsListed check makes a repeat call a no-op while the controller is still running or
    // waiting.
    if (!controller || IsListed(controller))
        return;
    _held.insert(controller);
    // Clearing the flag keeps a controller that finished on an earlier listing from being removed
    // again before it runs.
    controller->_finished = false;
    AddController(controller);
}

bool ControllerManager::IsListed(const IController* controller) const
{
    for (const IController* entry : _active)
        if (entry == controller)
            return true;
    for (const IController* entry : _pending)
        if (entry == controller)
            return true;
    for (const std::list<IController*>* batch : _activating)
        for (const IController* entry : *batch)
            if (entry == controller)
                return true;
    return false;
}

void ControllerManager::FlushPending()
{
    // Cleared first; a controller added during the flush sets the flag again through
    // AddController.
    _hasPending = false;
    // Controllers added by these Update(0) calls are activated in the same
    // flush, after the batch that added them. Taking each batch out first
    // keeps a nested flush from walking the same list.
    while (!_pending.empty()) {
        std::list<IController*> batch;
        // The splice moves every node and leaves _pending empty, so controllers added during the
        // Update(0) calls gather in a fresh list for the next round of the loop.
        batch.splice(batch.end(), _pending);
        // The address of this local batch is registered so that IsListed, ForEachController and
        // Detach can reach controllers during activation; it is removed before the batch goes out
        // of scope.
        _activating.push_back(&batch);
        for (IController*& controller : batch)
            if (controller)
                controller->Update(0.0f);
        _activating.pop_back();
        // Activated controllers join the end of the active list in the order they were added.
        // Entries Detach nulled are carried along and swept later.
        _active.splice(_active.end(), batch);
    }
}

void ControllerManager::DeleteFinished()
{
    // A nested Update (from inside a controller) leaves deletion to the
    // outermost pass: the controller running it must stay alive.
    if (_passDepth > 1)
        return;
    // The sweep must come first, because the loop below dereferences each entry without a null
    // check.
    SweepDetached(_active);
    SweepDetached(_pending);
    for (auto it = _active.begin(); it != _active.end();) {
        if ((*it)->_finished) {
            IController* done = *it;
            it = _active.erase(it);
            // A held controller is unlisted with its flag cleared, so AddHeldController can list
            // it again.
            if (_held.count(done) != 0) {
                // Not ours: it leaves the list and may join again.
                _held.erase(done);
                done->_finished = false;
                continue;
            }
            // Owned controllers are deleted here, and only here.
            delete done;
        } else {
            ++it;
        }
    }
}

void ControllerManager::Update(float dt)
{
    ++_passDepth;
    DeleteFinished();
    // Controllers added during the pass go to _pending, so they do not run until they are flushed.
    // Entries Detach nulls during the pass are skipped just below.
    for (auto it = _active.begin(); it != _active.end(); ++it) {
        IController* controller = *it;
        if (!controller || controller->_finished)
            continue;
        // IsFinished is asked before each Update, paused controllers included. Once a controller
        // is flagged it is skipped, so IsFinished is not called on it again during this listing.
        if (controller->IsFinished()) {
            controller->_finished = true;
            continue;
        }
        if (!controller->_paused)
            controller->Update(dt);
    }
    // Deletes the controllers that finished in this pass, unless this is a nested pass.
    DeleteFinished();
    --_passDepth;
}

void ControllerManager::RemoveController(const std::string& name)
{
    // This only flags the controller; deletion waits for the next DeleteFinished. A pending
    // controller with the same name is not reached.
    for (IController* controller : _active)
        if (controller && controller->_name == name)
            controller->_finished = true;
}

void ControllerManager::PauseController(const std::string& name)
{
    for (IController* controller : _active)
        if (controller && controller->_name == name)
            controller->_paused = true;
}

void ControllerManager::ResumeController(const std::string& name)
{
    for (IController* controller : _active)
        if (controller && controller->_name == name)
            controller->_paused = false;
}

void ControllerManager::LogControllers() const
{
    g_log.WriteBlack("List of actual controllers:");
    for (const IController* controller : _active)
        if (controller)
            g_log.WriteBlack(controller->_name);
    g_log.WriteBlack("");
}

void ControllerManager::StopControllersOf(const Widget* widget)
{
    if (!widget)
        return;
    // Unlike the by-name calls, this also reaches controllers that are pending or being activated.
    ForEachController([widget](IController& controller) { controller.OnWidgetDeleted(widget); });
}

void ControllerManager::ForEachController(const std::function<void(IController&)>& visit) const
{
    for (IController* controller : _active)
        if (controller)
            visit(*controller);
    for (IController* controller : _pending)
        if (controller)
            visit(*controller);
    for (const std::list<IController*>* batch : _activating)
        for (IController* controller : *batch)
            if (controller)
                visit(*controller);
}

void ControllerManager::Detach(const IController* controller)
{
    if (!controller)
        return;
    _held.erase(controller);
    // A pass may be walking the lists: the entry is cleared now and its node
    // swept out by the outermost pass.
    for (IController*& entry : _active)
        if (entry == controller)
            entry = nullptr;
    for (IController*& entry : _pending)
        if (entry == controller)
            entry = nullptr;
    for (std::list<IController*>* batch : _activating)
        for (IController*& entry : *batch)
            if (entry == controller)
                entry = nullptr;
    // Outside a pass the nulls are swept at once. Nulls left in an activating batch move to the
    // active list and are swept by the next pass.
    if (_passDepth == 0) {
        SweepDetached(_active);
        SweepDetached(_pending);
    }
}

void ControllerManager::SweepDetached(std::list<IController*>& list)
{
    // Removes every null entry in the list.
    list.remove(nullptr);
}

} // namespace Core
