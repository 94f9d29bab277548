#include "tests/win32/system_answers.hpp"

namespace win32_test {

void* ReplaceImport(const char* dll_name, const char* function, void* replacement) {
    auto* const base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
    const auto* const dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* const nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (const auto* dll = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
         dll->Name != 0; ++dll) {
        if (lstrcmpiA(reinterpret_cast<const char*>(base + dll->Name), dll_name) != 0) {
            continue;
        }
        const auto* names = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + dll->OriginalFirstThunk);
        auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + dll->FirstThunk);
        for (; names->u1.AddressOfData != 0; ++names, ++slots) {
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) {
                continue;
            }
            const auto* name = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
            if (lstrcmpA(reinterpret_cast<const char*>(name->Name), function) == 0) {
                DWORD protection = 0;
                VirtualProtect(&slots->u1.Function, sizeof(slots->u1.Function), PAGE_READWRITE, &protection);
                void* const held = reinterpret_cast<void*>(slots->u1.Function);
                slots->u1.Function = reinterpret_cast<ULONG_PTR>(replacement);
                VirtualProtect(&slots->u1.Function, sizeof(slots->u1.Function), protection, &protection);
                return held;
            }
        }
    }
    return nullptr;
}

namespace {

// What Windows says to the program through the functions it looks up at run
// time, answered by the tests below: the monitor's DPI, and the annotation
// service screen readers read the live region's setting from.
decltype(&GetProcAddress) get_proc_address = nullptr;
UINT monitor_dpi = 0;

UINT WINAPI AnswerMonitorDpi(HWND /*window*/) {
    return monitor_dpi;
}

// E_NOTIMPL, whose macro spells its suffix in lower case.
constexpr HRESULT kNotImplemented = static_cast<HRESULT>(0x80004001U);

// Records the properties the program sets on windows; the rest is not asked.
// A COM interface has no virtual destructor: its objects end by Release().
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class RecordingAnnotations final : public IAccPropServices {
public:
    static std::vector<Annotation>& Set() {
        static std::vector<Annotation> set;
        return set;
    }
    HRESULT WINAPI QueryInterface(REFIID /*iid*/, void** object) override {
        *object = this;
        return S_OK;
    }
    ULONG WINAPI AddRef() override { return 1; }
    ULONG WINAPI Release() override { return 1; }
    HRESULT WINAPI SetHwndProp(HWND hwnd, DWORD object, DWORD child, MSAAPROPID id, VARIANT value) override {
        Set().push_back({hwnd, object, child, id, value});
        return S_OK;
    }
    HRESULT WINAPI ClearHwndProps(HWND /*hwnd*/, DWORD /*object*/, DWORD /*child*/, const MSAAPROPID* /*properties*/,
                                  int /*count*/) override {
        return S_OK;
    }
    HRESULT WINAPI SetPropValue(const BYTE* /*id_string*/, DWORD /*id_length*/, MSAAPROPID /*property*/,
                                VARIANT /*value*/) override {
        return kNotImplemented;
    }
    HRESULT WINAPI SetPropServer(const BYTE* /*id_string*/, DWORD /*id_length*/, const MSAAPROPID* /*properties*/,
                                 int /*count*/, IAccPropServer* /*server*/, AnnoScope /*scope*/) override {
        return kNotImplemented;
    }
    HRESULT WINAPI ClearProps(const BYTE* /*id_string*/, DWORD /*id_length*/, const MSAAPROPID* /*properties*/,
                              int /*count*/) override {
        return kNotImplemented;
    }
    HRESULT WINAPI SetHwndPropStr(HWND /*hwnd*/, DWORD /*object*/, DWORD /*child*/, MSAAPROPID /*property*/,
                                  LPCWSTR /*text*/) override {
        return kNotImplemented;
    }
    HRESULT WINAPI SetHwndPropServer(HWND /*hwnd*/, DWORD /*object*/, DWORD /*child*/, const MSAAPROPID* /*properties*/,
                                     int /*count*/, IAccPropServer* /*server*/, AnnoScope /*scope*/) override {
        return kNotImplemented;
    }
    HRESULT WINAPI ComposeHwndIdentityString(HWND /*hwnd*/, DWORD /*object*/, DWORD /*child*/, BYTE** /*id_string*/,
                                             DWORD* /*id_length*/) override {
        return kNotImplemented;
    }
    HRESULT WINAPI DecomposeHwndIdentityString(const BYTE* /*id_string*/, DWORD /*id_length*/, HWND* /*hwnd*/,
                                               DWORD* /*object*/, DWORD* /*child*/) override {
        return kNotImplemented;
    }
    HRESULT WINAPI SetHmenuProp(HMENU /*menu*/, DWORD /*child*/, MSAAPROPID /*property*/, VARIANT /*value*/) override {
        return kNotImplemented;
    }
    HRESULT WINAPI SetHmenuPropStr(HMENU /*menu*/, DWORD /*child*/, MSAAPROPID /*property*/,
                                   LPCWSTR /*text*/) override {
        return kNotImplemented;
    }
    HRESULT WINAPI SetHmenuPropServer(HMENU /*menu*/, DWORD /*child*/, const MSAAPROPID* /*properties*/, int /*count*/,
                                      IAccPropServer* /*server*/, AnnoScope /*scope*/) override {
        return kNotImplemented;
    }
    HRESULT WINAPI ClearHmenuProps(HMENU /*menu*/, DWORD /*child*/, const MSAAPROPID* /*properties*/,
                                   int /*count*/) override {
        return kNotImplemented;
    }
    HRESULT WINAPI ComposeHmenuIdentityString(HMENU /*menu*/, DWORD /*child*/, BYTE** /*id_string*/,
                                              DWORD* /*id_length*/) override {
        return kNotImplemented;
    }
    HRESULT WINAPI DecomposeHmenuIdentityString(const BYTE* /*id_string*/, DWORD /*id_length*/, HMENU* /*menu*/,
                                                DWORD* /*child*/) override {
        return kNotImplemented;
    }
};
#pragma GCC diagnostic pop

HRESULT WINAPI CreateRecordingAnnotations(REFCLSID /*clsid*/, IUnknown* /*outer*/, DWORD /*context*/, REFIID /*iid*/,
                                          void** object) {
    static RecordingAnnotations annotations;
    *object = static_cast<IAccPropServices*>(&annotations);
    return S_OK;
}

FARPROC WINAPI AnswerLookup(HMODULE module, LPCSTR name) {
    // An ordinal, not a name, is a number below 64 Ki in the pointer.
    if (reinterpret_cast<ULONG_PTR>(name) > 0xffff) {
        if (lstrcmpA(name, "GetDpiForWindow") == 0) {
            return reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(&AnswerMonitorDpi));
        }
        if (lstrcmpA(name, "CoCreateInstance") == 0) {
            return reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(&CreateRecordingAnnotations));
        }
    }
    return get_proc_address(module, name);
}

} // namespace

void Win32WindowAsWindowsTellsIt::SetUp() {
    monitor_dpi = static_cast<UINT>(ExpectedDpi() + 48);
    RecordingAnnotations::Set().clear();
    get_proc_address = reinterpret_cast<decltype(&GetProcAddress)>(
        ReplaceImport("kernel32.dll", "GetProcAddress", reinterpret_cast<void*>(&AnswerLookup)));
    ASSERT_NE(get_proc_address, nullptr);
    Win32Window::SetUp();
}

void Win32WindowAsWindowsTellsIt::TearDown() {
    Win32Window::TearDown();
    ReplaceImport("kernel32.dll", "GetProcAddress", reinterpret_cast<void*>(get_proc_address));
}

UINT Win32WindowAsWindowsTellsIt::MonitorDpi() {
    return monitor_dpi;
}

const std::vector<Annotation>& RecordedAnnotations() {
    return RecordingAnnotations::Set();
}

} // namespace win32_test
