#pragma once

// The blink of an edit box's caret: fully visible at first, fading out over
// half a second and in over the next, for as long as its edit box lives.

#include "gui/controllers/IController.h"

class EditBox;

class EditBoxCaret : public IController {
public:
    EditBoxCaret() = default;
    // The caret of that box, which points at it: deleted by the controller
    // manager (removed by name), it clears the box's pointer; the box's
    // going ends it.
    explicit EditBoxCaret(EditBox* box) : _box(box) {}
    ~EditBoxCaret() override;

    void Update(float dt) override;
    bool IsFinished() override { return false; }
    void OnWidgetDeleted(const Widget* widget) override;

    bool phase = false;
    int alpha = 255;

private:
    EditBox* _box = nullptr;
};
