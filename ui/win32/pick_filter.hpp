#pragma once

#include <windows.h>

#include <chrono>

namespace win32ui {

// A pick is one update of the line. A click on a new day moves the selection
// (MCN_SELCHANGE) and then picks it (MCN_SELECT), both on release, or the
// move on the press: the pick adds nothing to the move. MCN_SELECT alone is a
// pick, even of the day already selected. MCN_SELCHANGE also comes from the
// control's own today timer with nothing changed: it counts only when the
// selection moved (a paging arrow moves it too).
class PickFilter {
public:
    // `start`: the selection the window opens with, whose line is not shown.
    explicit PickFilter(std::chrono::year_month_day start) : shown_(start) {}

    // The selection is `selected` (MCN_SELCHANGE) in the input of message
    // time `time`, which was a press on a day or not. Whether that is a pick.
    bool Moved(std::chrono::year_month_day selected, DWORD time, bool by_press);

    // The calendar picked `selected` (MCN_SELECT) in the input of `time`.
    // Whether that is a pick.
    bool Picked(std::chrono::year_month_day selected, DWORD time);

private:
    // The date whose line the label shows, or the start-up selection.
    std::chrono::year_month_day shown_;
    // The input whose move of the selection the line last followed.
    DWORD moved_at_ = 0;
    bool moved_by_press_ = false;
};

// Whether the message being handled comes while the left button is held on
// one of the calendar's days.
bool PressedOnDay(HWND calendar);

} // namespace win32ui
