/*
 * Sorts calendar notifications into picks: Moved records a changed selection with its input, and
 * Picked drops the notification that merely repeats it.
 */
#include "ui/win32/pick_filter.hpp"

#include <commctrl.h>

namespace win32ui {

bool PickFilter::Moved(std::chrono::year_month_day selected, DWORD time, bool by_press) {
    if (selected == shown_) {
        return false;
    }
    shown_ = selected;
    moved_at_ = time;
    moved_by_press_ = by_press;
    return true;
}

bool PickFilter::Picked(std::chrono::year_month_day selected, DWORD time) {
    // A press at time 1000 and its release at 1090 differ in time, so the flag pairs them.
    const bool same_input = moved_by_press_ || time == moved_at_;
    moved_by_press_ = false;
    moved_at_ = 0;
    if (selected == shown_ && same_input) {
        return false;
    }
    shown_ = selected;
    return true;
}

bool PressedOnDay(HWND calendar) {
    if (GetKeyState(VK_LBUTTON) >= 0) {
        return false;
    }
    const DWORD position = GetMessagePos();
    MCHITTESTINFO hit{};
    hit.cbSize = MCHITTESTINFO_V1_SIZE;
    hit.pt = {static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))};
    ScreenToClient(calendar, &hit.pt);
    MonthCal_HitTest(calendar, &hit);
    // Days of the neighbouring months carry one of these bits and count too.
    return (hit.uHit & ~static_cast<UINT>(MCHT_NEXT | MCHT_PREV)) == MCHT_CALENDARDATE;
}

} // namespace win32ui
