// zoop-read-box: prints the text of the message box with the given caption, as a
// test under Wine reads what a program's box says; with --all, the title and the text
// of every window inside the first visible top-level window whose title starts so (an
// installer, whose title tells its page), one a line. The text is written in UTF-8.
//     wine zoop-read-box.exe Error                 # 1 if there is no such box
//     wine zoop-read-box.exe --all "Zoop 0.1 Setup"  # 1 if there is no such window
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

constexpr wchar_t kDialogClass[] = L"#32770";  // the class of a message box's window
constexpr int kMessageTextId = 0xFFFF;         // the box's static control that holds its text
constexpr int kTextChars = 4096;

std::wstring wide(const char* text) {
    const int length = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    std::wstring converted(static_cast<size_t>(length > 0 ? length : 1), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text, -1, converted.data(), length);
    converted.pop_back();  // the terminating zero
    return converted;
}

void putUtf8(const wchar_t* text) {
    const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (length <= 1) return;
    std::string converted(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, converted.data(), length, nullptr, nullptr);
    std::fwrite(converted.data(), 1, converted.size() - 1, stdout);
}

// The text a window holds, as WM_GETTEXT gives it (also across processes).
std::wstring textOf(HWND window) {
    static wchar_t text[kTextChars];
    text[0] = L'\0';
    SendMessageTimeoutW(window, WM_GETTEXT, kTextChars, reinterpret_cast<LPARAM>(text),
                        SMTO_ABORTIFHUNG, 2000, nullptr);
    return text;
}

struct TitleSearch {
    std::wstring lead;
    HWND found = nullptr;
};

BOOL CALLBACK findTitled(HWND window, LPARAM searchAddress) {
    auto& search = *reinterpret_cast<TitleSearch*>(searchAddress);
    if (!IsWindowVisible(window)) return TRUE;
    if (textOf(window).rfind(search.lead, 0) != 0) return TRUE;
    search.found = window;
    return FALSE;
}

BOOL CALLBACK putChildText(HWND child, LPARAM) {
    if (IsWindowVisible(child)) {
        const std::wstring text = textOf(child);
        if (!text.empty()) {
            putUtf8(text.c_str());
            std::fputc('\n', stdout);
        }
    }
    return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
    const bool all = argc == 3 && std::string(argv[1]) == "--all";
    if (argc != 2 && !all) {
        std::fprintf(stderr, "usage: zoop-read-box CAPTION | --all TITLE\n");
        return 2;
    }
    const std::wstring title = wide(argv[argc - 1]);
    if (all) {
        TitleSearch search{title};
        EnumWindows(findTitled, reinterpret_cast<LPARAM>(&search));
        if (!search.found) return 1;
        putUtf8(textOf(search.found).c_str());
        std::fputc('\n', stdout);
        EnumChildWindows(search.found, putChildText, 0);
        return 0;
    }
    const HWND window = FindWindowW(kDialogClass, title.c_str());
    if (!window) return 1;
    static wchar_t text[kTextChars];
    GetDlgItemTextW(window, kMessageTextId, text, kTextChars);
    putUtf8(text);
    return 0;
}
