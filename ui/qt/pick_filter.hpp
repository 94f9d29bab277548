#pragma once

namespace qtui {

// A pick is one update of the line. A click on a new day moves the selection
// (selectionChanged) and then reports the click (clicked): the report adds
// nothing to the move. A click on the day already selected, Enter and Space
// report a pick alone.
class PickFilter {
public:
    // A key press or a click on the days begins: a new input.
    void NewInput() { moved_ = false; }

    // The selection moved, which is a pick of its own.
    void Moved() { moved_ = true; }

    // The calendar reports a pick: one, unless this input moved the selection.
    [[nodiscard]] bool Picked() const { return !moved_; }

private:
    bool moved_ = false;
};

} // namespace qtui
