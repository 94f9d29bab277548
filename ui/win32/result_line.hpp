#pragma once

#include <windows.h>

struct IAccPropServices;

namespace win32ui {

// A control whose new text screen readers (Narrator, NVDA) read out when it
// changes, though the focus stays elsewhere: a polite live region, once
// MakeLive() has run. Windows before 8 knows no live regions; there it is a
// plain control.
class ResultLine {
public:
    explicit ResultLine(HWND control) : control_(control) {}
    ResultLine(const ResultLine&) = delete;
    ResultLine& operator=(const ResultLine&) = delete;
    ResultLine(ResultLine&&) = delete;
    ResultLine& operator=(ResultLine&&) = delete;
    // Call while the control still exists.
    ~ResultLine();

    // Sets the control up as a live region. COM's start takes longer than
    // showing the whole window does, so the window calls this once shown.
    void MakeLive();

    // The control's text has changed.
    void Changed() const;

private:
    HWND control_;
    // COM and the annotation service come from ole32, which the program
    // does not import: it is loaded here, at run time.
    HMODULE ole32_ = nullptr;
    bool com_initialised_ = false;
    IAccPropServices* annotations_ = nullptr;
};

} // namespace win32ui
