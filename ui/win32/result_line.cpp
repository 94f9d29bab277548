/*
 * Annotates a control through COM's accessibility property service as a polite live region, and
 * signals a new text with a window event. MakeLive fills the library handle, the COM flag and the
 * service pointer in that order, and the destructor undoes whichever of them were reached, in
 * reverse.
 */
#include "ui/win32/result_line.hpp"

#include "ui/win32/system_library.hpp"

#include <objbase.h>
#include <oleacc.h>

namespace win32ui {
namespace {

// Not in every SDK's headers, since they need Windows 8 for them.
constexpr DWORD kLiveRegionChanged = 0x8019; // EVENT_OBJECT_LIVEREGIONCHANGED
constexpr GUID kLiveSettingProperty{0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG kPolite = 1;
constexpr GUID kAccPropServices{0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr GUID kIAccPropServices{0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};

} // namespace

// Call at most once, on the thread that destroys the object: a second run would overwrite the
// handles, and COM's initialisation is counted per thread.
void ResultLine::MakeLive() {
    ole32_ = LoadSystemLibrary(L"ole32.dll");
    const auto initialise = Lookup<decltype(&CoInitializeEx)>(ole32_, "CoInitializeEx");
    const auto create = Lookup<decltype(&CoCreateInstance)>(ole32_, "CoCreateInstance");
    if (initialise == nullptr || create == nullptr) {
        return;
    }
    // S_FALSE too: COM was already initialised on this thread, and counts once more.
    com_initialised_ = SUCCEEDED(initialise(nullptr, COINIT_APARTMENTTHREADED));
    if (!com_initialised_ || FAILED(create(kAccPropServices, nullptr, CLSCTX_INPROC_SERVER, kIAccPropServices,
                                           reinterpret_cast<void**>(&annotations_)))) {
        annotations_ = nullptr;
        return;
    }
    VARIANT polite{};
    polite.vt = VT_I4;
    polite.lVal = kPolite;
    annotations_->SetHwndProp(control_, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, kLiveSettingProperty, polite);
}

// The service must be released before COM is shut down, and ole32 unloaded last, since
// CoUninitialize lives in it.
ResultLine::~ResultLine() {
    if (annotations_ != nullptr) {
        MSAAPROPID property = kLiveSettingProperty;
        annotations_->ClearHwndProps(control_, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &property, 1);
        annotations_->Release();
    }
    if (com_initialised_) {
        if (const auto uninitialise = Lookup<decltype(&CoUninitialize)>(ole32_, "CoUninitialize")) {
            uninitialise();
        }
    }
    if (ole32_ != nullptr) {
        FreeLibrary(ole32_);
    }
}

// Needs nothing from MakeLive, so it raises the event even where COM failed.
void ResultLine::Changed() const {
    NotifyWinEvent(kLiveRegionChanged, control_, OBJID_CLIENT, CHILDID_SELF);
}

} // namespace win32ui
