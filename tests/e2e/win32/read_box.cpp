// zoop-read-box: prints the text of the message box with the given caption, as a
// test under Wine reads what a program's box says.
//     wine zoop-read-box.exe Error     # the text on standard output; 1 if there is no box
#include <windows.h>

#include <cstdio>

namespace {

constexpr char kDialogClass[] = "#32770";  // the class of a message box's window
constexpr int kMessageTextId = 0xFFFF;     // the box's static control that holds its text
constexpr int kTextChars = 4096;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zoop-read-box CAPTION\n");
        return 2;
    }
    const HWND box = FindWindowA(kDialogClass, argv[1]);
    if (!box) return 1;
    static char text[kTextChars];
    GetDlgItemTextA(box, kMessageTextId, text, kTextChars);
    std::fputs(text, stdout);
    return 0;
}
