/*
 * Turns a window into a screen reader's view as a flat list of lines. WalkReaderTree fetches the
 * window's client object and hands it to Visit. Visit records one ReaderLine per object, then
 * descends into that object's children depth first. Simple elements are read through their parent
 * with a numeric child id, and a child object that belongs to another window is replaced by that
 * window's client object. FormatReaderLine turns each recorded line into indented text.
 */
#include "tools/reader_tree.h"

#include <oleacc.h>

namespace {

// Depth counts from 0 at the window's client; an object at depth 16 is still recorded, but its
// children are not.
constexpr int kDeepest = 16;  // a tree that nests deeper is cut there, not followed for ever

// A VT_I4 variant holds no resources, so the variants built here need no VariantClear.
VARIANT ChildId(LONG id) {
    VARIANT child;
    VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = id;
    return child;
}

// A failing getter and a null string both give an empty text. The length comes from SysStringLen,
// so the whole string is copied, and the BSTR is freed here.
std::wstring Read(IAccessible* object, const VARIANT& child,
                  HRESULT (STDMETHODCALLTYPE IAccessible::*getter)(VARIANT, BSTR*)) {
    BSTR text = nullptr;
    if (FAILED((object->*getter)(child, &text)) || !text) return L"";
    std::wstring result(text, SysStringLen(text));
    SysFreeString(text);
    return result;
}

std::wstring RoleText(IAccessible* object, const VARIANT& child) {
    VARIANT role;
    VariantInit(&role);
    if (FAILED(object->get_accRole(child, &role))) return L"?";
    if (role.vt == VT_BSTR) {  // a role may also be given as a word of its own
        std::wstring word(role.bstrVal, SysStringLen(role.bstrVal));
        VariantClear(&role);
        return word;
    }
    if (role.vt != VT_I4) return L"?";
    wchar_t text[128] = L"";
    GetRoleTextW(static_cast<DWORD>(role.lVal), text, 128);
    return text;
}

std::wstring StateText(IAccessible* object, const VARIANT& child) {
    VARIANT state;
    VariantInit(&state);
    if (FAILED(object->get_accState(child, &state)) || state.vt != VT_I4) return L"";
    std::wstring words;
    // Each set bit up to STATE_SYSTEM_VALID adds its word: a state of 0x41 gives the words for
    // bits 0x1 and 0x40, joined by ", ".
    for (DWORD bit = 1; bit != 0 && bit <= STATE_SYSTEM_VALID; bit <<= 1) {
        if (!(static_cast<DWORD>(state.lVal) & bit)) continue;
        wchar_t text[128] = L"";
        GetStateTextW(bit, text, 128);
        if (!words.empty()) words += L", ";
        words += text;
    }
    return words;
}

IAccessible* ClientOf(HWND window) {
    IAccessible* client = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, OBJID_CLIENT, IID_IAccessible,
                                          reinterpret_cast<void**>(&client)))) {
        return nullptr;
    }
    return client;
}

void Visit(IAccessible* object, LONG childId, HWND own, int depth, std::vector<ReaderLine>& lines) {
    const VARIANT child = ChildId(childId);
    ReaderLine line;
    line.depth = depth;
    line.role = RoleText(object, child);
    line.name = Read(object, child, &IAccessible::get_accName);
    line.state = StateText(object, child);
    line.defaultAction = Read(object, child, &IAccessible::get_accDefaultAction);
    line.description = Read(object, child, &IAccessible::get_accDescription);
    lines.push_back(line);
    // A numeric child id names a simple element, which has no children of its own, so only whole
    // objects are descended into.
    if (childId != CHILDID_SELF || depth >= kDeepest) return;

    long count = 0;
    if (FAILED(object->get_accChildCount(&count)) || count <= 0) return;
    std::vector<VARIANT> children(static_cast<std::size_t>(count));
    LONG obtained = 0;
    // AccessibleChildren may give fewer children than were counted, so only the obtained ones are
    // walked.
    if (FAILED(AccessibleChildren(object, 0, count, children.data(), &obtained))) return;
    for (LONG i = 0; i < obtained; ++i) {
        VARIANT& found = children[static_cast<std::size_t>(i)];
        if (found.vt == VT_I4) {
            Visit(object, found.lVal, own, depth + 1, lines);
        } else if (found.vt == VT_DISPATCH && found.pdispVal) {
            IAccessible* next = nullptr;
            if (SUCCEEDED(found.pdispVal->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&next)))) {
                // A child window comes as its window object: readers present its client.
                HWND window = nullptr;
                // An object that maps back to the window being walked is visited as it is, rather
                // than through that window's client again, which would restart the walk there.
                if (SUCCEEDED(WindowFromAccessibleObject(next, &window)) && window && window != own) {
                    if (IAccessible* client = ClientOf(window)) {
                        Visit(client, CHILDID_SELF, window, depth + 1, lines);
                        client->Release();
                    }
                } else {
                    Visit(next, CHILDID_SELF, own, depth + 1, lines);
                }
                next->Release();
            }
        }
        // Clearing each child releases the dispatch interface it holds.
        VariantClear(&found);
    }
}

}  // namespace

std::vector<ReaderLine> WalkReaderTree(HWND window) {
    std::vector<ReaderLine> lines;
    if (IAccessible* client = ClientOf(window)) {
        Visit(client, CHILDID_SELF, window, 0, lines);
        client->Release();
    }
    return lines;
}

std::wstring FormatReaderLine(const ReaderLine& line) {
    // Two spaces per level: depth 1, role "push button", name "OK" and state "focusable" give '
    // push button "OK" [focusable]'.
    std::wstring text(static_cast<std::size_t>(line.depth) * 2, L' ');
    text += line.role + L" \"" + line.name + L"\" [" + line.state + L"]";
    if (!line.defaultAction.empty()) text += L" action: " + line.defaultAction;
    if (!line.description.empty()) text += L" description: " + line.description;
    return text;
}
