/*
 * Answers WM_GETOBJECT by wrapping the system's standard accessible object for a window's client
 * area in an AccessibleControl. That object answers name, description, role, state and default
 * action for the control itself, and forwards every other call, and every child, to the standard
 * object. The oleacc and oleaut32 functions are looked up once, at the first request, and a
 * request answers 0 when any of them is missing. What the control knows is asked from the window
 * by message at the moment a reader asks, so the object keeps only the handle, the role and an
 * optional fixed name. AnswerGetObject takes the name from the window text; AnswerNamedObject
 * supplies a fixed one.
 */
#include "ui/win32/accessible_control.h"

#include <oleacc.h>

#include <new>

#include "ui/win32/com_apartment.h"
#include "ui/win32/self_drawn.h"
#include "ui/win32/system_library.h"
#include "ui/win32/text_codec.h"

namespace {

// The system's accessibility functions, loaded when a reader first asks: most runs never meet
// one. The libraries stay loaded, since the objects handed out run their code.
struct SystemAccessibility {
    decltype(&CreateStdAccessibleObject) createStandardObject = nullptr;
    decltype(&LresultFromObject) resultFromObject = nullptr;
    decltype(&SysAllocStringLen) allocateString = nullptr;
    // All three must be non-null, so a set found only in part counts as none.
    bool Loaded() const { return createStandardObject && resultFromObject && allocateString; }
};

const SystemAccessibility& Accessibility() {
    // The static is built once, on the first call; every later call returns the same set, a failed
    // one included, without looking again.
    static const SystemAccessibility functions = [] {
        SystemAccessibility loaded;
        loaded.createStandardObject =
            SystemFunction<decltype(&CreateStdAccessibleObject)>(L"oleacc.dll", "CreateStdAccessibleObject");
        loaded.resultFromObject =
            SystemFunction<decltype(&LresultFromObject)>(L"oleacc.dll", "LresultFromObject");
        loaded.allocateString =
            SystemFunction<decltype(&SysAllocStringLen)>(L"oleaut32.dll", "SysAllocStringLen");
        return loaded;
    }();
    return functions;
}

LONG SystemRole(ReaderRole role) {
    switch (role) {
        case ReaderRole::Link:
            return ROLE_SYSTEM_LINK;
        case ReaderRole::StaticText:
            return ROLE_SYSTEM_STATICTEXT;
        case ReaderRole::Separator:
            return ROLE_SYSTEM_SEPARATOR;
        case ReaderRole::Graphic:
            return ROLE_SYSTEM_GRAPHIC;
        case ReaderRole::Grouping:
            return ROLE_SYSTEM_GROUPING;
        case ReaderRole::Standard:
            break;
    }
    // get_accRole forwards Standard before calling this, so ROLE_SYSTEM_CLIENT is only a fallback.
    return ROLE_SYSTEM_CLIENT;
}

bool IsSelf(const VARIANT& child) {
    // Only CHILDID_SELF given as VT_I4 is the control itself; any child id or other variant type
    // gets the standard object's answers.
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// A BSTR for the caller, or S_FALSE and null for an empty text, as readers expect.
HRESULT ReturnText(const std::wstring& text, BSTR* out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (text.empty()) return S_FALSE;
    *out = Accessibility().allocateString(text.data(), static_cast<UINT>(text.size()));
    // A null BSTR for a non-empty text is reported as out of memory; the caller owns the BSTR it
    // receives.
    return *out ? S_OK : E_OUTOFMEMORY;
}

// The standard object with the control's role on top. It holds only the window handle, never
// the control's state: a reader may keep it long after the window is gone, and then it answers
// that it is disconnected. The enumeration of children and the window lookup are the standard
// object's, reached through this object so that it stays the one a reader holds.
class AccessibleControl final : public IAccessible, public IEnumVARIANT, public IOleWindow {
  public:
    // Takes over the caller's reference to `standard`, which the destructor releases; a non-null
    // `name` is copied, so the caller's string may go away at once.
    AccessibleControl(HWND window, ReaderRole role, IAccessible* standard, const std::wstring* name)
        : window_(window),
          role_(role),
          standard_(standard),
          named_(name != nullptr),
          name_(name ? *name : L"") {
        // The enumerator is optional: when the standard object has none, children_ stays null and
        // QueryInterface refuses IEnumVARIANT, so Next, Skip, Reset and Clone are reached only
        // when it exists.
        if (FAILED(standard_->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(&children_)))) {
            children_ = nullptr;
        }
    }
    AccessibleControl(const AccessibleControl&) = delete;
    AccessibleControl& operator=(const AccessibleControl&) = delete;

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        // IUnknown and IDispatch both give the IAccessible base, so every query for IUnknown
        // returns the same pointer, as COM identity needs.
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IAccessible) {
            *out = static_cast<IAccessible*>(this);
        } else if (iid == IID_IEnumVARIANT && children_) {
            *out = static_cast<IEnumVARIANT*>(this);
        } else if (iid == IID_IOleWindow) {
            *out = static_cast<IOleWindow*>(this);
        } else {
            return E_NOINTERFACE;
        }
        // Each pointer handed out carries a reference the caller must release.
        AddRef();
        return S_OK;
    }
    // Interlocked, so the count stays right if references are taken and dropped on several
    // threads.
    STDMETHODIMP_(ULONG) AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
    STDMETHODIMP_(ULONG) Release() override {
        const LONG left = InterlockedDecrement(&references_);
        // At zero the object deletes itself; this is the only way it is destroyed, which is why
        // the destructor is private.
        if (left == 0) delete this;
        return static_cast<ULONG>(left);
    }

    // IDispatch: the standard object's.
    STDMETHODIMP GetTypeInfoCount(UINT* count) override { return standard_->GetTypeInfoCount(count); }
    STDMETHODIMP GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
        return standard_->GetTypeInfo(index, locale, info);
    }
    STDMETHODIMP GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override {
        return standard_->GetIDsOfNames(iid, names, count, locale, ids);
    }
    STDMETHODIMP Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters,
                        VARIANT* result, EXCEPINFO* exception, UINT* badArgument) override {
        return standard_->Invoke(id, iid, locale, flags, parameters, result, exception, badArgument);
    }

    // IAccessible: the control's own answers for itself, the standard ones for the rest.
    STDMETHODIMP get_accParent(IDispatch** parent) override { return standard_->get_accParent(parent); }
    STDMETHODIMP get_accChildCount(long* count) override { return standard_->get_accChildCount(count); }
    STDMETHODIMP get_accChild(VARIANT child, IDispatch** out) override {
        return standard_->get_accChild(child, out);
    }
    STDMETHODIMP get_accName(VARIANT child, BSTR* name) override {
        if (!IsSelf(child)) return standard_->get_accName(child, name);
        // A reader can hold the object after the window is gone: RPC_E_DISCONNECTED then, rather
        // than asking a dead handle.
        if (!IsWindow(window_)) return RPC_E_DISCONNECTED;
        // Without a fixed name the caption is read at each call, so a renamed window reads its new
        // name next time.
        return ReturnText(named_ ? name_ : CaptionOf(window_), name);
    }
    STDMETHODIMP get_accValue(VARIANT child, BSTR* value) override {
        return standard_->get_accValue(child, value);
    }
    STDMETHODIMP get_accDescription(VARIANT child, BSTR* description) override {
        if (!IsSelf(child)) return standard_->get_accDescription(child, description);
        if (!IsWindow(window_)) return RPC_E_DISCONNECTED;
        // The control answers with a pointer into its own storage; ReturnText copies it into a
        // BSTR before this returns, so the pointer is used only during the call. Null means no
        // description and gives S_FALSE.
        const auto* text =
            reinterpret_cast<const wchar_t*>(SendMessageW(window_, kReaderDescriptionMessage, 0, 0));
        return ReturnText(text ? text : L"", description);
    }
    STDMETHODIMP get_accRole(VARIANT child, VARIANT* role) override {
        // Any child, or the Standard role, keeps the standard object's role; the null check comes
        // before anything is written.
        if (!IsSelf(child) || role_ == ReaderRole::Standard) return standard_->get_accRole(child, role);
        if (!role) return E_POINTER;
        if (!IsWindow(window_)) return RPC_E_DISCONNECTED;
        role->vt = VT_I4;
        role->lVal = SystemRole(role_);
        return S_OK;
    }
    STDMETHODIMP get_accState(VARIANT child, VARIANT* state) override {
        // The standard state comes first and is extended only for the control itself, and only as
        // VT_I4 bits; on failure, or another type, the standard answer goes back untouched.
        const HRESULT result = standard_->get_accState(child, state);
        if (!IsSelf(child) || FAILED(result) || state->vt != VT_I4) return result;
        // For a visited link under the pointer: LINKED here, then HOTTRACKED and TRAVERSED from
        // the control's own answer to kReaderStateMessage; graphics and static text also get
        // READONLY.
        if (role_ == ReaderRole::Link) state->lVal |= STATE_SYSTEM_LINKED;
        if (IsWindow(window_))
            state->lVal |= static_cast<LONG>(SendMessageW(window_, kReaderStateMessage, 0, 0));
        if (role_ == ReaderRole::Graphic || role_ == ReaderRole::StaticText)
            state->lVal |= STATE_SYSTEM_READONLY;
        return result;
    }
    STDMETHODIMP get_accHelp(VARIANT child, BSTR* help) override {
        return standard_->get_accHelp(child, help);
    }
    STDMETHODIMP get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
        return standard_->get_accHelpTopic(file, child, topic);
    }
    STDMETHODIMP get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        return standard_->get_accKeyboardShortcut(child, shortcut);
    }
    STDMETHODIMP get_accFocus(VARIANT* child) override { return standard_->get_accFocus(child); }
    STDMETHODIMP get_accSelection(VARIANT* children) override {
        return standard_->get_accSelection(children);
    }
    STDMETHODIMP get_accDefaultAction(VARIANT child, BSTR* action) override {
        // Only a link has a default action of its own; every other control keeps the standard one.
        if (!IsSelf(child) || role_ != ReaderRole::Link)
            return standard_->get_accDefaultAction(child, action);
        if (!IsWindow(window_)) return RPC_E_DISCONNECTED;
        // The GBK constant is converted to UTF-16 at each call.
        return ReturnText(GbkToWide(kLinkDefaultAction), action);
    }
    STDMETHODIMP accSelect(long flags, VARIANT child) override { return standard_->accSelect(flags, child); }
    STDMETHODIMP accLocation(long* left, long* top, long* width, long* height, VARIANT child) override {
        return standard_->accLocation(left, top, width, height, child);
    }
    STDMETHODIMP accNavigate(long direction, VARIANT start, VARIANT* end) override {
        return standard_->accNavigate(direction, start, end);
    }
    STDMETHODIMP accHitTest(long x, long y, VARIANT* child) override {
        return standard_->accHitTest(x, y, child);
    }
    STDMETHODIMP accDoDefaultAction(VARIANT child) override {
        if (!IsSelf(child) || role_ != ReaderRole::Link) return standard_->accDoDefaultAction(child);
        if (!IsWindow(window_)) return RPC_E_DISCONNECTED;
        // Posted: the reader gets its answer at once, and the link opens from the message loop,
        // as after a click.
        return PostMessageW(window_, kReaderActionMessage, 0, 0) ? S_OK : E_FAIL;
    }
    STDMETHODIMP put_accName(VARIANT child, BSTR name) override {
        return standard_->put_accName(child, name);
    }
    STDMETHODIMP put_accValue(VARIANT child, BSTR value) override {
        return standard_->put_accValue(child, value);
    }

    // IEnumVARIANT: the standard object's children.
    STDMETHODIMP Next(ULONG count, VARIANT* items, ULONG* fetched) override {
        return children_->Next(count, items, fetched);
    }
    STDMETHODIMP Skip(ULONG count) override { return children_->Skip(count); }
    STDMETHODIMP Reset() override { return children_->Reset(); }
    STDMETHODIMP Clone(IEnumVARIANT** out) override { return children_->Clone(out); }

    // IOleWindow
    STDMETHODIMP GetWindow(HWND* window) override {
        // Gives the stored handle, which readers use to find the window behind the object.
        if (!window) return E_POINTER;
        *window = window_;
        return S_OK;
    }
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

  private:
    // Drops the two references the object holds: the enumerator from the constructor's query and
    // the standard object it was handed.
    ~AccessibleControl() {
        if (children_) children_->Release();
        standard_->Release();
    }

    // Starts at 1 for the creator's reference, which AnswerClientObject drops once
    // LresultFromObject has made the reader's.
    LONG references_ = 1;
    HWND window_;
    ReaderRole role_;
    IAccessible* standard_;
    IEnumVARIANT* children_ = nullptr;
    bool named_;  // otherwise the window text is the name
    std::wstring name_;
};

LRESULT AnswerClientObject(HWND window, WPARAM wParam, ReaderRole role, const std::wstring* name) {
    // The object reaches the reader through COM.
    if (!EnsureComApartment()) return 0;
    const SystemAccessibility& system = Accessibility();
    // Without all three functions no object is made, and the reader uses what the system already
    // knows.
    if (!system.Loaded()) return 0;
    IAccessible* standard = nullptr;
    if (FAILED(system.createStandardObject(window, OBJID_CLIENT, IID_IAccessible,
                                           reinterpret_cast<void**>(&standard))) ||
        !standard) {
        return 0;  // no object: the reader falls back on what the system knows
    }
    // nothrow, so a failed allocation gives 0 instead of an exception out of a window procedure;
    // the standard object then needs the Release just below.
    auto* object = new (std::nothrow) AccessibleControl(window, role, standard, name);
    if (!object) {
        standard->Release();
        return 0;
    }
    // The reader's reference is made by LresultFromObject; ours goes.
    const LRESULT result =
        system.resultFromObject(IID_IAccessible, wParam, static_cast<IAccessible*>(object));
    // If LresultFromObject took no reference, this Release brings the count to zero and frees the
    // object with its standard object.
    object->Release();
    return result;
}

}  // namespace

LRESULT AnswerGetObject(HWND window, WPARAM wParam, LPARAM lParam, ReaderRole role) {
    // Object ids are negative 32-bit numbers: OBJID_CLIENT may reach a 64-bit LPARAM without its
    // sign, so it is compared as a LONG.
    if (static_cast<LONG>(lParam) != OBJID_CLIENT)
        return DefWindowProcW(window, WM_GETOBJECT, wParam, lParam);
    return AnswerClientObject(window, wParam, role, nullptr);
}

LRESULT AnswerNamedObject(HWND window, WPARAM wParam, LPARAM lParam, const std::wstring& name) {
    // Zero rather than DefWindowProc, so the caller passes every other object id to the control's
    // own procedure.
    if (static_cast<LONG>(lParam) != OBJID_CLIENT) return 0;
    // Standard keeps the system control's own role; only the name is replaced.
    return AnswerClientObject(window, wParam, ReaderRole::Standard, &name);
}
