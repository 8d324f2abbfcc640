/*
 * Converts between GBK bytes and UTF-16 by passing ConvertInTwoPasses a lambda that calls the
 * Windows converter for code page 936 with the input, its length, an output buffer and its room.
 */
#include "ui/win32/text_codec.h"

#include <windows.h>

#include "ui/text_conversion.h"

std::wstring GbkToWide(const Text& text) {
    return ConvertInTwoPasses<std::wstring>(text, [](const char* in, int length, wchar_t* out, int room) {
        return MultiByteToWideChar(kGbkCodePage, 0, in, length, out, room);
    });
}

Text WideToGbk(const std::wstring& text) {
    return ConvertInTwoPasses<Text>(text, [](const wchar_t* in, int length, char* out, int room) {
        return WideCharToMultiByte(kGbkCodePage, 0, in, length, out, room, nullptr, nullptr);
    });
}
