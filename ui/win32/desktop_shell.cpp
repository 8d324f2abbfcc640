/*
 * Opens a file or address through the desktop shell's automation object, so the desktop's process
 * launches it instead of this one. Open checks that the COM functions Com loads once are there,
 * joins the apartment, walks from the shell windows' list to the desktop's IShellDispatch2, wraps
 * the GBK texts as wide string variants and calls ShellExecute. ComRef and StringVariant release
 * their interface or string on whichever path returns. ProcessIsElevated reads the elevation flag
 * of the process token.
 */
#include "ui/win32/desktop_shell.h"

#include <windows.h>

#include <exdisp.h>
#include <oleauto.h>
#include <servprov.h>
#include <shldisp.h>
#include <shlguid.h>
#include <shlobj.h>

#include <string>

#include "ui/win32/com_apartment.h"
#include "ui/win32/system_library.h"
#include "ui/win32/text_codec.h"

namespace {

// The COM and automation functions the desktop's shell needs, loaded on its first use.
struct ComFunctions {
    // Each pointer is null when its library or export cannot be found; Loaded needs all three, and
    // Open checks it before anything here is called.
    decltype(&CoCreateInstance) create =
        SystemFunction<decltype(&CoCreateInstance)>(L"ole32.dll", "CoCreateInstance");
    decltype(&SysAllocStringLen) allocateString =
        SystemFunction<decltype(&SysAllocStringLen)>(L"oleaut32.dll", "SysAllocStringLen");
    decltype(&VariantClear) clearVariant =
        SystemFunction<decltype(&VariantClear)>(L"oleaut32.dll", "VariantClear");
    bool Loaded() const { return create && allocateString && clearVariant; }
};

const ComFunctions& Com() {
    // Loaded on the first call and shared by every later one.
    static const ComFunctions functions;
    return functions;
}

// Releases a COM interface when it goes out of scope.
template <typename T>
class ComRef {
  public:
    ComRef() = default;
    ~ComRef() {
        if (p_) p_->Release();
    }
    ComRef(const ComRef&) = delete;
    ComRef& operator=(const ComRef&) = delete;
    // Each ComRef goes to its filling call right after construction, so nothing is held yet when
    // Out or OutVoid hands over the pointer's address.
    T** Out() { return &p_; }
    void** OutVoid() { return reinterpret_cast<void**>(&p_); }
    T* operator->() const { return p_; }
    T* Get() const { return p_; }

  private:
    T* p_ = nullptr;
};

// A string VARIANT that frees its text.
class StringVariant {
  public:
    // Only made once the functions are loaded.
    explicit StringVariant(const std::wstring& text) {
        value_.vt = VT_BSTR;
        // A null BSTR here means the allocation failed: an empty text still gives a zero-length
        // string, so Valid stays true for it.
        value_.bstrVal = Com().allocateString(text.data(), static_cast<UINT>(text.size()));
    }
    // VariantClear frees the BSTR and leaves the variant empty.
    ~StringVariant() { Com().clearVariant(&value_); }
    StringVariant(const StringVariant&) = delete;
    StringVariant& operator=(const StringVariant&) = delete;
    const VARIANT& Get() const { return value_; }
    bool Valid() const { return value_.bstrVal != nullptr; }

  private:
    VARIANT value_{};
};

// The shell application object of the desktop's folder view; false where there is none.
bool DesktopShellApplication(IShellDispatch2** application) {
    ComRef<IShellWindows> windows;
    if (FAILED(Com().create(CLSID_ShellWindows, nullptr, CLSCTX_LOCAL_SERVER, IID_IShellWindows,
                            windows.OutVoid()))) {
        return false;
    }
    // The desktop is asked for by its CSIDL together with SWC_DESKTOP; root stays empty.
    VARIANT location{};  // VT_EMPTY, as VariantInit leaves it
    location.vt = VT_I4;
    location.lVal = CSIDL_DESKTOP;
    VARIANT root{};
    long window = 0;
    ComRef<IDispatch> desktop;
    // S_FALSE means no window matched, and leaves the out pointer null.
    if (windows->FindWindowSW(&location, &root, SWC_DESKTOP, &window, SWFO_NEEDDISPATCH, desktop.Out()) !=
            S_OK ||
        !desktop.Get()) {
        return false;
    }
    ComRef<IServiceProvider> services;
    ComRef<IShellBrowser> browser;
    ComRef<IShellView> view;
    ComRef<IDispatch> background;
    ComRef<IShellFolderViewDual> folderView;
    ComRef<IDispatch> applicationDispatch;
    // Each step runs only when the one before succeeded, so no call goes through an empty ComRef;
    // view and applicationDispatch are also checked for null, and only the last step writes the
    // caller's pointer.
    return SUCCEEDED(desktop->QueryInterface(IID_IServiceProvider, services.OutVoid())) &&
           SUCCEEDED(services->QueryService(SID_STopLevelBrowser, IID_IShellBrowser, browser.OutVoid())) &&
           SUCCEEDED(browser->QueryActiveShellView(view.Out())) && view.Get() &&
           SUCCEEDED(view->GetItemObject(SVGIO_BACKGROUND, IID_IDispatch, background.OutVoid())) &&
           SUCCEEDED(background->QueryInterface(IID_IShellFolderViewDual, folderView.OutVoid())) &&
           SUCCEEDED(folderView->get_Application(applicationDispatch.Out())) && applicationDispatch.Get() &&
           SUCCEEDED(applicationDispatch->QueryInterface(IID_IShellDispatch2,
                                                         reinterpret_cast<void**>(application)));
}

}  // namespace

bool Win32DesktopShell::Open(const Text& file, const Text* parameters, const Text* directory,
                             int showCommand) {
    if (!Com().Loaded() || !EnsureComApartment()) return false;
    ComRef<IShellDispatch2> application;
    if (!DesktopShellApplication(application.Out())) return false;
    // A missing parameters or directory becomes an empty string, passed as a zero-length BSTR.
    StringVariant wideFile(GbkToWide(file));
    StringVariant wideParameters(parameters ? GbkToWide(*parameters) : std::wstring());
    StringVariant wideDirectory(directory ? GbkToWide(*directory) : std::wstring());
    StringVariant verb(L"open");
    // Any failed allocation abandons the call; the variants already made are cleared by their
    // destructors.
    if (!wideFile.Valid() || !wideParameters.Valid() || !wideDirectory.Valid() || !verb.Valid()) return false;
    VARIANT show{};
    show.vt = VT_I4;
    show.lVal = showCommand;
    return SUCCEEDED(application->ShellExecute(wideFile.Get().bstrVal, wideParameters.Get(),
                                               wideDirectory.Get(), verb.Get(), show));
}

bool ProcessIsElevated() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return false;
    TOKEN_ELEVATION elevation{};
    DWORD size = 0;
    // A failed query counts as not elevated, and the token is closed either way.
    const bool elevated = GetTokenInformation(token, TokenElevation, &elevation, sizeof elevation, &size) &&
                          elevation.TokenIsElevated != 0;
    CloseHandle(token);
    return elevated;
}
