#include "ui/win32/text_codec.h"

#include <windows.h>

std::wstring GbkToWide(const Text& text) {
    if (text.empty()) return std::wstring();
    const int length =
        MultiByteToWideChar(kGbkCodePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(kGbkCodePage, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

Text WideToGbk(const std::wstring& text) {
    if (text.empty()) return Text();
    const int length = WideCharToMultiByte(kGbkCodePage, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    Text bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(kGbkCodePage, 0, text.data(), static_cast<int>(text.size()), bytes.data(), length,
                        nullptr, nullptr);
    return bytes;
}
