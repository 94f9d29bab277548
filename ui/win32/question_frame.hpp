#pragma once

#include <windows.h>

#include <memory>

namespace win32ui {

// The group frame around the calendar, which paints itself: group boxes draw
// their caption in the theme's colour whatever WM_CTLCOLORSTATIC says. It
// draws the background its parent gives, the themed border when visual
// styles are on (else an etched one), and the caption in the parent's
// colours on a filled background that breaks the border; for the screen and
// for PrintWindow and thumbnails alike.
class QuestionFrame {
public:
    explicit QuestionFrame(HWND frame);
    QuestionFrame(const QuestionFrame&) = delete;
    QuestionFrame& operator=(const QuestionFrame&) = delete;
    QuestionFrame(QuestionFrame&&) = delete;
    QuestionFrame& operator=(QuestionFrame&&) = delete;
    ~QuestionFrame();

    // The caption's place is scaled to the window's DPI.
    void SetDpi(int dpi) { dpi_ = dpi; }

private:
    struct VisualStyles;
    static LRESULT CALLBACK Procedure(HWND frame, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id,
                                      DWORD_PTR self);
    void Paint(HDC dc) const;

    HWND frame_;
    int dpi_;
    std::unique_ptr<VisualStyles> visual_styles_;
};

} // namespace win32ui
