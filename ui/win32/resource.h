#pragma once

// The ids the resource script and the code share: resources, and the
// window's controls.

#define IDI_HEART 1

#define IDC_HYPERLINK 101
#define IDC_RESULT_LABEL 102
#define IDC_CALENDAR 103
#define IDC_FRAME 104
