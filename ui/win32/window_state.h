#pragma once
// The state of a self-drawn window: handed over in CreateWindowEx's last argument, attached at
// WM_NCCREATE and deleted at WM_NCDESTROY.
#include <windows.h>

#include <memory>

#include "ui/win32/gdi.h"

// What CreateWindowEx carries to WM_NCCREATE: the state, and whether the window took it. A
// creation that fails before that message leaves the state with its creator.
struct StateHandover {
    void* state;
    bool taken;
};

template <typename State>
State* AttachedState(HWND window, UINT message, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* handover =
            static_cast<StateHandover*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        auto* state = static_cast<State*>(handover->state);
        handover->taken = true;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));
        CountWindowCreated();
        return state;
    }
    return reinterpret_cast<State*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

template <typename State>
void DetachState(HWND window, State* state) {
    if (!state) return;
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    CountWindowDestroyed();
    delete state;
}

// Registers a window class once per process.
inline void RegisterOnce(const wchar_t* name, WNDPROC procedure, LPCWSTR cursor) {
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExW(GetModuleHandleW(nullptr), name, &existing)) return;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, cursor);
    windowClass.lpszClassName = name;
    RegisterClassExW(&windowClass);
}

// Creates a hidden child of a registered class, its window text set. The window owns the state from
// WM_NCCREATE on (a window that fails after that is destroyed, and WM_NCDESTROY frees the state); before
// that, the state is freed here.
template <typename State>
HWND CreateStatefulChild(const wchar_t* className, DWORD exStyle, DWORD style, HWND parent, int left, int top,
                         int width, int height, std::unique_ptr<State> state, const wchar_t* text = L"") {
    StateHandover handover{state.get(), false};
    HWND window = CreateGuiObject([&] {
        return CreateWindowExW(exStyle, className, text, WS_CHILD | style, left, top, width, height, parent,
                               nullptr, GetModuleHandleW(nullptr), &handover);
    });
    if (handover.taken) (void)state.release();  // the window has it, alive or already freed
    return window;
}
