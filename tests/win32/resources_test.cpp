// The program file's own resources, read back from the built exe as Windows reads them: the icon
// group the window and Explorer load, the version block of the file's properties, and the
// manifest the loader looks at when the program starts.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "ui/maker.h"

namespace {

// The empty wide literal next to the build's narrow path makes the whole path one wide string,
// since adjacent literals join and take the L prefix.
const wchar_t kExe[] = L"" XS_APP_EXE;

// Frees the module when the test leaves scope, including after a failed ASSERT returns early; a
// null module from a failed open is skipped.
struct ModuleHolder {
    HMODULE module;
    ~ModuleHolder() {
        if (module != nullptr) FreeLibrary(module);
    }
};

// The exe is opened as data only: none of its code runs.
HMODULE OpenExeResources() {
    return LoadLibraryExW(kExe, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
}

// Copies the resource's bytes into a vector; an empty vector means the resource was not found or
// could not be locked, so callers check size or emptiness rather than null.
std::vector<unsigned char> ResourceBytes(HMODULE module, const wchar_t* type, const wchar_t* name) {
    HRSRC found = FindResourceW(module, name, type);
    if (found == nullptr) return {};
    HGLOBAL loaded = LoadResource(module, found);
    const auto* bytes = static_cast<const unsigned char*>(LockResource(loaded));
    if (bytes == nullptr) return {};
    return std::vector<unsigned char>(bytes, bytes + SizeofResource(module, found));
}

// Numbered types are small integers; a named type would show up as a pointer.
BOOL CALLBACK CollectType(HMODULE, LPWSTR type, LONG_PTR types) {
    // The type's value is stored as an integer; because it is a set, a type seen twice counts
    // once.
    reinterpret_cast<std::set<std::uintptr_t>*>(types)->insert(reinterpret_cast<std::uintptr_t>(type));
    return TRUE;
}

TEST(Resources, TheFileCarriesOnlyItsIconVersionBlockAndManifest) {
    ModuleHolder exe{OpenExeResources()};
    ASSERT_NE(exe.module, nullptr) << "cannot open " << XS_APP_EXE;
    std::set<std::uintptr_t> types;
    // CollectType runs once per resource type, and returning TRUE keeps the enumeration going to
    // the end.
    EnumResourceTypesW(exe.module, CollectType, reinterpret_cast<LONG_PTR>(&types));
    const std::set<std::uintptr_t> expected = {
        reinterpret_cast<std::uintptr_t>(RT_ICON), reinterpret_cast<std::uintptr_t>(RT_GROUP_ICON),
        reinterpret_cast<std::uintptr_t>(RT_VERSION), reinterpret_cast<std::uintptr_t>(RT_MANIFEST)};
    // Set equality makes the check exact: one extra type, such as a dialog or string table, fails
    // as surely as a missing one.
    EXPECT_EQ(types, expected);
}

#pragma pack(push, 2)
// Packing at 2 matches the stored icon group layout: a 6-byte header and 14-byte entries, where
// default alignment would pad each entry to 16.
struct GroupIconHeader {
    WORD reserved, type, count;
};
struct GroupIconEntry {
    BYTE width, height, colours, reserved;
    WORD planes, bitCount;
    DWORD bytes;
    // The name under which the matching image is stored as an RT_ICON resource.
    WORD id;
};
#pragma pack(pop)

TEST(Resources, TheIconGroupIsLanguageNeutralWithFour32BitImages) {
    ModuleHolder exe{OpenExeResources()};
    ASSERT_NE(exe.module, nullptr);
    // The group must exist under the neutral language itself, not just be found by FindResourceW's
    // language fallback.
    EXPECT_NE(FindResourceExW(exe.module, RT_GROUP_ICON, L"DEFAULT_ICON",
                              MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL)),
              nullptr);
    const std::vector<unsigned char> group = ResourceBytes(exe.module, RT_GROUP_ICON, L"DEFAULT_ICON");
    ASSERT_GE(group.size(), sizeof(GroupIconHeader));
    const auto* header = reinterpret_cast<const GroupIconHeader*>(group.data());
    // Type 1 marks an icon group; cursor groups use 2.
    EXPECT_EQ(header->type, 1);
    ASSERT_EQ(header->count, 4);
    // With four entries the group is exactly 6 + 4 × 14 = 62 bytes, so no trailing or missing data
    // is allowed.
    ASSERT_EQ(group.size(), sizeof(GroupIconHeader) + 4 * sizeof(GroupIconEntry));
    const auto* entries = reinterpret_cast<const GroupIconEntry*>(group.data() + sizeof(GroupIconHeader));
    std::set<int> sizes;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(entries[i].width, entries[i].height);
        EXPECT_EQ(entries[i].bitCount, 32);
        sizes.insert(entries[i].width);
        // Each image is there under the id the group names.
        const std::vector<unsigned char> image =
            ResourceBytes(exe.module, RT_ICON, MAKEINTRESOURCEW(entries[i].id));
        // The entry's byte count must equal the size of the image stored under its id.
        EXPECT_EQ(image.size(), entries[i].bytes);
    }
    // A set ignores order, but two images of one size would collapse into one element and fail
    // here.
    EXPECT_EQ(sizes, (std::set<int>{117, 64, 32, 16}));
}

struct Rgb {
    int r, g, b;
};

// The icon drawn over a grey ground, read back pixel by pixel.
std::vector<Rgb> DrawnIcon(HICON icon, int size) {
    // The corners are later compared to these exact components, so a fully transparent pixel
    // leaves them unchanged.
    const COLORREF ground = RGB(0x40, 0x80, 0x40);
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size;
    // A negative height makes the bitmap top-down, so pixel index y × size + x is row y counted
    // from the top.
    info.bmiHeader.biHeight = -size;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, bitmap);
    HBRUSH brush = CreateSolidBrush(ground);
    RECT all{0, 0, size, size};
    FillRect(dc, &all, brush);
    DrawIconEx(dc, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
    // GDI may batch drawing calls; flushing makes sure the bits read below hold the drawn icon.
    GdiFlush();
    std::vector<Rgb> pixels;
    const auto* p = static_cast<const std::uint32_t*>(bits);
    for (int i = 0; i < size * size; ++i) {
        // Each 32-bit pixel holds blue in the low byte, then green, then red.
        pixels.push_back(Rgb{static_cast<int>((p[i] >> 16) & 0xFF), static_cast<int>((p[i] >> 8) & 0xFF),
                             static_cast<int>(p[i] & 0xFF)});
    }
    DeleteObject(brush);
    // The original bitmap goes back into the DC before the section is deleted, since a selected
    // bitmap cannot be deleted.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return pixels;
}

TEST(Resources, TheWindowIconsLoadAtTheirOwnSizesWithTransparentCorners) {
    ModuleHolder exe{OpenExeResources()};
    ASSERT_NE(exe.module, nullptr);
    struct Case {
        int size;
        int whiteX, darkX;  // on the middle row: in the yin-yang's white and dark halves
    };
    for (const Case& c : {Case{16, 5, 12}, Case{32, 10, 21}}) {
        SCOPED_TRACE(c.size);
        HICON icon =
            static_cast<HICON>(LoadImageW(exe.module, L"DEFAULT_ICON", IMAGE_ICON, c.size, c.size, 0));
        ASSERT_NE(icon, nullptr);
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAP colour{};
        ASSERT_NE(info.hbmColor, nullptr);
        GetObjectW(info.hbmColor, sizeof colour, &colour);
        EXPECT_EQ(colour.bmWidth, c.size);
        EXPECT_EQ(colour.bmHeight, c.size);
        // GetIconInfo hands out bitmaps the caller owns, so both are deleted here.
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);

        const std::vector<Rgb> pixels = DrawnIcon(icon, c.size);
        DestroyIcon(icon);
        // Same row-major indexing as DrawnIcon's top-down bitmap.
        const auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y * c.size + x)]; };
        // The octagon leaves the corners to the ground.
        for (const Rgb& corner :
             {at(0, 0), at(c.size - 1, 0), at(0, c.size - 1), at(c.size - 1, c.size - 1)}) {
            EXPECT_EQ(corner.r, 0x40);
            EXPECT_EQ(corner.g, 0x80);
            EXPECT_EQ(corner.b, 0x40);
        }
        // The top edge of the octagon is orange.
        const Rgb top = at(c.size / 2, 0);
        // Orange here means red above 180 that beats green by more than 60, with green above blue
        // by more than 40.
        EXPECT_GT(top.r, 180);
        EXPECT_GT(top.r, top.g + 60);
        EXPECT_GT(top.g, top.b + 40);
        // The yin-yang's two halves.
        const Rgb white = at(c.whiteX, c.size / 2);
        const Rgb dark = at(c.darkX, c.size / 2);
        // A sum above 690 means the three channels average over 230; the dark half must average
        // under 60.
        EXPECT_GT(white.r + white.g + white.b, 3 * 230);
        EXPECT_LT(dark.r + dark.g + dark.b, 3 * 60);
    }
}

// version.dll is loaded by name so the test needs nothing more on its link line.
struct VersionApi {
    // Members initialise in declaration order, so the DLL is loaded before the three Get calls
    // below run; if loading failed, each Get returns null.
    HMODULE dll = LoadLibraryW(L"version.dll");
    decltype(&GetFileVersionInfoSizeW) infoSize =
        Get<decltype(&GetFileVersionInfoSizeW)>("GetFileVersionInfoSizeW");
    decltype(&GetFileVersionInfoW) info = Get<decltype(&GetFileVersionInfoW)>("GetFileVersionInfoW");
    decltype(&VerQueryValueW) query = Get<decltype(&VerQueryValueW)>("VerQueryValueW");
    ~VersionApi() {
        if (dll != nullptr) FreeLibrary(dll);
    }
    template <typename F>
    F Get(const char* name) {
        if (dll == nullptr) return nullptr;
        // The detour through a plain function pointer type converts the returned FARPROC to the
        // wanted signature.
        return reinterpret_cast<F>(reinterpret_cast<void (*)()>(GetProcAddress(dll, name)));
    }
};

// Each test gets a fresh copy of the exe's whole version block, read in SetUp; a failed ASSERT
// there skips the test body.
struct VersionBlock : ::testing::Test {
    void SetUp() override {
        ASSERT_NE(api.dll, nullptr);
        ASSERT_NE(api.infoSize, nullptr);
        ASSERT_NE(api.info, nullptr);
        ASSERT_NE(api.query, nullptr);
        DWORD ignored = 0;
        // A size of 0 means the file has no version block or could not be read.
        const DWORD size = api.infoSize(kExe, &ignored);
        ASSERT_GT(size, 0u);
        block.resize(size);
        ASSERT_TRUE(api.info(kExe, 0, size, block.data()));
    }
    std::wstring String(const wchar_t* name) {
        void* value = nullptr;
        UINT length = 0;
        // The path names language 0804 and code page 04b0, which is hex for 1200, the same pair
        // the Translation entry must list.
        const std::wstring path = std::wstring(L"\\StringFileInfo\\080404b0\\") + name;
        // The marker differs from every expected value, so a missing string fails with a readable
        // message.
        if (!api.query(block.data(), path.c_str(), &value, &length) || value == nullptr) return L"<missing>";
        // The length counts characters including the terminator, which the loop below trims.
        std::wstring text(static_cast<const wchar_t*>(value), length);
        while (!text.empty() && text.back() == L'\0') text.pop_back();
        return text;
    }
    VersionApi api;
    std::vector<unsigned char> block;
};

TEST_F(VersionBlock, FixedPartSaysVersion1000OfAnApplicationFor32BitWindows) {
    void* value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(api.query(block.data(), L"\\", &value, &length));
    // Querying the root returns the fixed part, which must be exactly one VS_FIXEDFILEINFO.
    ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    // The high word of MS is the major number and the low word the minor; LS holds build and
    // revision, so 0x00010000 with 0 reads as 1.0.0.0.
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0u);
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0u);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
    EXPECT_EQ(fixed->dwFileOS, static_cast<DWORD>(VOS_NT_WINDOWS32));

    ASSERT_TRUE(api.query(block.data(), L"\\VarFileInfo\\Translation", &value, &length));
    // Four bytes is exactly one language and code page pair, so only one translation is declared.
    ASSERT_EQ(length, 4u);
    const auto* translation = static_cast<const WORD*>(value);
    EXPECT_EQ(translation[0], 0x0804);  // Chinese (PRC)
    EXPECT_EQ(translation[1], 1200);    // Unicode
}

TEST_F(VersionBlock, StringsNameTheProgramAndItsMaker) {
    EXPECT_EQ(String(L"FileVersion"), L"1.0.0.0");
    EXPECT_EQ(String(L"ProductVersion"), L"1.0.0.0");
    EXPECT_EQ(String(L"FileDescription"), L"溪篁·筮澜");
    EXPECT_EQ(String(L"ProductName"), L"溪篁·筮澜");
    EXPECT_EQ(String(L"Comments"), L"溪篁·筮澜");
    // The host is the one the program's links open.
    const std::string host(kMakerHost);
    // Each character of the host is widened one by one, which keeps it exact for ASCII hosts.
    EXPECT_EQ(String(L"CompanyName"), L"溪篁软件 (" + std::wstring(host.begin(), host.end()) + L")");
    EXPECT_NE(String(L"LegalCopyright").find(L"溪篁软件"), std::wstring::npos);
}

TEST(Resources, TheManifestAsksForAdministratorRightsAndCommonControls6) {
    ModuleHolder exe{OpenExeResources()};
    ASSERT_NE(exe.module, nullptr);
    // Resource id 1 is the manifest the loader reads for an exe at process start.
    const std::vector<unsigned char> bytes = ResourceBytes(exe.module, RT_MANIFEST, MAKEINTRESOURCEW(1));
    ASSERT_FALSE(bytes.empty());
    // The check is a plain substring search on the raw bytes, so attribute order and surrounding
    // whitespace are free.
    const std::string manifest(bytes.begin(), bytes.end());
    for (const char* wanted : {"level=\"requireAdministrator\"", "uiAccess=\"false\"",
                               "name=\"Microsoft.Windows.Common-Controls\"", "version=\"6.0.0.0\"",
                               "publicKeyToken=\"6595b64144ccf1df\"", "processorArchitecture=\"x86\""}) {
        EXPECT_NE(manifest.find(wanted), std::string::npos) << wanted;
    }
}

// Per-monitor version 2, then per-monitor, and for Windows 7, which reads only dpiAware,
// the system's scale.
TEST(Resources, TheManifestDeclaresPerMonitorDpiAwarenessWithFallbacks) {
    ModuleHolder exe{OpenExeResources()};
    ASSERT_NE(exe.module, nullptr);
    // Without its own emptiness check, an absent manifest still fails here, because each find then
    // returns npos.
    const std::vector<unsigned char> bytes = ResourceBytes(exe.module, RT_MANIFEST, MAKEINTRESOURCEW(1));
    const std::string manifest(bytes.begin(), bytes.end());
    for (const char* wanted :
         {"<dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true/pm</dpiAware>",
          "<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">PerMonitorV2, "
          "PerMonitor</dpiAwareness>"}) {
        EXPECT_NE(manifest.find(wanted), std::string::npos) << wanted;
    }
}

}  // namespace
