#include "shell/host/win32/win32_host.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "shell/host/bitmap_decode.h"
#include "shell/host/win32/gdi_bitmap.h"

namespace zoop {

namespace {

constexpr UINT_PTR kTimerId = 0;
constexpr int kStringBufferChars = 511;
constexpr auto kBoxCloseLimit = std::chrono::seconds(2);
constexpr DWORD kBoxClosePollMs = 10;
constexpr char kDialogClass[] = "#32770";  // the class of a message box's window

// Client coordinates of a mouse message: the low and high words, each signed.
Point mousePoint(LPARAM lParam) {
    // The casts keep the sign: a low word of 0xFFFB is -5, which occurs left of the window while
    // the mouse is captured, or on a monitor left of the primary one.
    return {static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))};
}

// UTF-8 text as the wide calls take it (a folder's name in the missing-ROM box may be
// any name); bytes that are not UTF-8 become U+FFFD.
std::wstring wideText(std::string_view text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring converted(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, converted.data(), length);
    return converted;
}

BOOL CALLBACK closeDialog(HWND candidate, LPARAM closedCount) {
    // One character longer than the class name and its terminator need, so a longer name that
    // merely begins with "#32770" is not cut down to a match.
    char name[sizeof kDialogClass + 1] = {};
    if (GetClassNameA(candidate, name, sizeof name) > 0 && std::string_view(name) == kDialogClass) {
        PostMessageA(candidate, WM_CLOSE, 0, 0);  // a box with one OK button closes as OK
        ++*reinterpret_cast<int*>(closedCount);
    }
    // TRUE keeps the enumeration going to the thread's next window.
    return TRUE;
}

}  // namespace

// Must run on the thread that will pump the messages, since postQuit() sends the quit to the
// thread noted here.
Win32Host::Win32Host(HINSTANCE programInstance)
    : instance(programInstance), uiThread(GetCurrentThreadId()) {}

Win32Host::~Win32Host() { destroyWindow(); }

bool Win32Host::acquireSingleInstance(std::string_view name) {
    className = std::string(name);
    // The window check first, as the program always made it; then the mutex, made
    // before the window, for a copy started at the same moment.
    if (FindWindowA(className.c_str(), nullptr) != nullptr) return false;
    return instanceMutex.acquire(className);
}

Point Win32Host::cursorPosition() {
    POINT cursor{};
    GetCursorPos(&cursor);
    return {cursor.x, cursor.y};
}

bool Win32Host::createWindow(int x, int y, int width, int height) {
    WNDCLASSA windowClass{};
    windowClass.style = CS_VREDRAW | CS_HREDRAW | CS_OWNDC | CS_SAVEBITS;
    windowClass.lpfnWndProc = &Win32Host::windowProcedure;
    windowClass.hInstance = instance;
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    windowClass.lpszClassName = className.c_str();
    if (!RegisterClassA(&windowClass)) return false;
    classRegistered = true;
    windowWidth = width;
    windowHeight = height;
    // The procedure finds this host through the window's user data, set by WM_NCCREATE.
    const HWND created = CreateWindowExA(WS_EX_TOOLWINDOW, className.c_str(), nullptr,
                                         WS_POPUP | WS_VISIBLE, x, y, width, height, nullptr,
                                         nullptr, instance, this);
    if (!created) {
        UnregisterClassA(className.c_str(), instance);
        classRegistered = false;
        return false;
    }
    // CreateWindowExA has already sent messages to the procedure by now, while window was not yet
    // set, so handleMessage() has to work with the handle it is passed.
    window.store(created);
    // A program started from Explorer has the keyboard at once; one started otherwise
    // asks for it.
    SetForegroundWindow(created);
    return true;
}

// The order matters: the paint is ended while the handle is still known, and the class can be
// unregistered only once its window is gone. The exchange leaves null behind, so a second call,
// such as the destructor's, destroys nothing twice.
void Win32Host::destroyWindow() {
    endPaint();
    if (const HWND open = window.exchange(nullptr)) DestroyWindow(open);
    if (classRegistered) {
        UnregisterClassA(className.c_str(), instance);
        classRegistered = false;
    }
}

void Win32Host::setArrowCursor() { SetCursor(LoadCursorA(nullptr, IDC_ARROW)); }

// Returns false only when GetMessageA fails; a quit is delivered as an event with true. Events
// already pending go out before the message queue is looked at again.
bool Win32Host::waitEvent(HostEvent& event) {
    endPaint();  // the picture of the last paint has been presented
    while (pending.empty()) {
        MSG message;
        // GetMessageA would sleep past the next poll, so with pads available each pass polls, then
        // takes one message or waits until a message arrives or the next poll is due.
        if (pads.available()) {
            std::vector<HostEvent> padKeys;
            pads.poll(GetTickCount(), padKeys);
            pending.insert(pending.end(), padKeys.begin(), padKeys.end());
            if (!pending.empty()) break;
            if (!PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
                MsgWaitForMultipleObjects(0, nullptr, FALSE, pads.msUntilNextPoll(GetTickCount()),
                                          QS_ALLINPUT);
                continue;
            }
            // PeekMessageA hands over WM_QUIT like any other message, so it is tested for here;
            // GetMessageA below reports it by returning 0.
            if (message.message == WM_QUIT) {
                event = HostEvent{HostEventType::quit};
                return true;
            }
            TranslateMessage(&message);
            DispatchMessageA(&message);
            continue;
        }
        const BOOL got = GetMessageA(&message, nullptr, 0, 0);
        // The BOOL has three outcomes, and -1 would pass for true in a plain test, leaving message
        // unfilled.
        if (got == -1) return false;
        if (got == 0) {
            event = HostEvent{HostEventType::quit};
            return true;
        }
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    event = pending.front();
    pending.pop_front();
    return true;
}

void Win32Host::invalidate() {
    // Only marks the window: the WM_PAINT comes later through the queue, and several calls before
    // it merge into one. FALSE leaves the background unerased, which avoids a black flash before
    // the picture.
    if (const HWND open = window.load()) InvalidateRect(open, nullptr, FALSE);
}

void Win32Host::postQuit() {
    // PostQuitMessage reaches only the calling thread's own queue, so from another thread the
    // message is posted to the window's thread instead.
    if (GetCurrentThreadId() == uiThread) {
        PostQuitMessage(0);
    } else {
        PostThreadMessageA(uiThread, WM_QUIT, 0, 0);
    }
}

void Win32Host::present(const Surface& surface) {
    const HWND open = window.load();
    if (!open || surface.empty()) return;
    // The window-sized top-left part of the surface as a 32-bit top-down DIB.
    const int width = surface.width() < windowWidth ? surface.width() : windowWidth;
    const int height = surface.height() < windowHeight ? surface.height() : windowHeight;
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = surface.row(y);
        std::copy(row, row + width, pixels.begin() + static_cast<std::ptrdiff_t>(y) * width);
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height declares the top row first, matching the order in which the rows were
    // copied.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    // During a paint the context from BeginPaint is used, and endPaint() gives it back. Outside
    // one a context is borrowed for this call and must be released here.
    const HDC target = painting ? paint.hdc : GetDC(open);
    SetDIBitsToDevice(target, 0, 0, static_cast<DWORD>(width), static_cast<DWORD>(height), 0, 0, 0,
                      static_cast<UINT>(height), pixels.data(), &info, DIB_RGB_COLORS);
    if (!painting) ReleaseDC(open, target);
}

Point Win32Host::windowPosition() {
    RECT frame{};
    if (const HWND open = window.load()) GetWindowRect(open, &frame);
    return {frame.left, frame.top};
}

Rect Win32Host::workArea(Point onScreen) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    const HMONITOR nearest = MonitorFromPoint({onScreen.x, onScreen.y}, MONITOR_DEFAULTTONEAREST);
    // With no monitor to ask, the area shrinks to one pixel at the given point, so the caller
    // still gets a rectangle that is not empty.
    if (!nearest || !GetMonitorInfoA(nearest, &monitor)) return {onScreen.x, onScreen.y, 1, 1};
    const RECT& work = monitor.rcWork;
    return {work.left, work.top, work.right - work.left, work.bottom - work.top};
}

void Win32Host::keepOnTop() {
    if (const HWND open = window.load()) {
        // The flags make the zero position and size ignored, and keep the window from taking the
        // keyboard.
        SetWindowPos(open, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

void Win32Host::moveWindow(int x, int y) {
    if (const HWND open = window.load()) {
        SetWindowPos(open, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }
}

void Win32Host::captureMouse() {
    if (const HWND open = window.load()) SetCapture(open);
}

void Win32Host::releaseMouse() { ReleaseCapture(); }

void Win32Host::setTimer(uint32_t periodMs) {
    // Setting the timer again with the same window and id replaces the running one, so there is
    // never a second.
    if (const HWND open = window.load()) SetTimer(open, kTimerId, periodMs, nullptr);
}

void Win32Host::killTimer() {
    if (const HWND open = window.load()) KillTimer(open, kTimerId);
}

void Win32Host::messageBox(std::string_view caption, std::string_view text) {
    const std::wstring captionText = wideText(caption);
    const std::wstring bodyText = wideText(text);
    boxThread.store(GetCurrentThreadId());
    ++openBoxes;
    MessageBoxW(window.load(), bodyText.c_str(), captionText.c_str(), MB_OK);
    --openBoxes;
}

// Returns true at once when no box is open, and false when one is still open after kBoxCloseLimit.
// Meant for the window's thread, as it answers the messages sent to that window.
bool Win32Host::closeWaits() {
    // A box still open on the emulation thread is closed as if OK were pressed.
    const auto limit = std::chrono::steady_clock::now() + kBoxCloseLimit;
    while (openBoxes.load() > 0) {
        if (std::chrono::steady_clock::now() > limit) return false;
        int closed = 0;
        // Repeated on every pass, because the count rises before MessageBoxA has made its window:
        // an early pass may find nothing to close.
        EnumThreadWindows(boxThread.load(), closeDialog, reinterpret_cast<LPARAM>(&closed));
        // The closing box sends messages to its owner, this thread's window: take them
        // while waiting, or the box could not finish closing.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, kBoxClosePollMs, QS_SENDMESSAGE);
        MSG message;
        // The peek itself runs the window procedure for messages sent from other threads. The
        // filter and PM_NOREMOVE leave posted messages and input in the queue for waitEvent().
        PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
    return true;
}

bool Win32Host::decodeBitmap(std::span<const uint8_t> bytes, Surface& surface, std::string& error) {
    // The qualifier is needed: a bare decodeBitmap would name this method and call itself without
    // end.
    return zoop::decodeBitmap(bytes, surface, error);
}

bool Win32Host::loadBitmap(const ResourceTable&, int id, Surface& surface, std::string& error) {
    const HBITMAP bitmap = LoadBitmapA(instance, MAKEINTRESOURCEA(id));
    if (!bitmap) {
        error = "is not among the program's resources";
        return false;
    }
    // The pixels are copied into surface, so the bitmap is deleted afterwards whether or not the
    // reading worked.
    const bool read = surfaceFromBitmap(bitmap, surface, error);
    DeleteObject(bitmap);
    return read;
}

// Wraps to zero after about 49.7 days, so times should be compared by unsigned difference.
uint32_t Win32Host::tickCount() { return GetTickCount(); }

void Win32Host::sleep(uint32_t ms) { Sleep(ms); }

std::string Win32Host::loadString(int id) const {
    char buffer[kStringBufferChars] = {};
    // The count passed includes the terminator, so at most 510 characters come back and a longer
    // string is cut. A missing string gives length 0 and an empty result.
    const int length = LoadStringA(instance, static_cast<UINT>(id), buffer, kStringBufferChars);
    return std::string(buffer, length > 0 ? static_cast<size_t>(length) : 0);
}

// Does nothing without an open paint, so it can be called freely, but it must run before window is
// cleared, since EndPaint needs the handle.
void Win32Host::endPaint() {
    if (!painting) return;
    painting = false;
    if (const HWND open = window.load()) EndPaint(open, &paint);
}

LRESULT CALLBACK Win32Host::windowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
    // Messages that arrive before WM_NCCREATE find no host and get the default handling.
    // WM_NCCREATE itself goes on through handleMessage() to DefWindowProcA, whose result lets the
    // creation continue.
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* host = reinterpret_cast<Win32Host*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (!host) return DefWindowProcA(window, message, wParam, lParam);
    return host->handleMessage(window, message, wParam, lParam);
}

LRESULT Win32Host::handleMessage(HWND target, UINT message, WPARAM wParam, LPARAM lParam) {
    HostEvent event;
    switch (message) {
    case WM_PAINT:
        // A second WM_PAINT can be dispatched before waitEvent() has ended the first, and
        // BeginPaint is about to overwrite paint.
        if (painting) EndPaint(target, &paint);
        // Also marks the window as valid; without it Windows would go on producing WM_PAINT.
        BeginPaint(target, &paint);
        painting = true;  // EndPaint once the shell has presented (the next waitEvent)
        event.type = HostEventType::paint;
        break;
    case WM_KEYDOWN:
        event.type = HostEventType::keyDown;
        event.key = static_cast<int>(wParam);
        break;
    case WM_KEYUP:
        event.type = HostEventType::keyUp;
        event.key = static_cast<int>(wParam);
        break;
    case WM_TIMER:
        if (wParam != kTimerId) return DefWindowProcA(target, message, wParam, lParam);
        event.type = HostEventType::timer;
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_MOUSEMOVE: {
        const Point point = mousePoint(lParam);
        event.type = message == WM_LBUTTONDOWN ? HostEventType::leftButtonDown
                     : message == WM_LBUTTONUP ? HostEventType::leftButtonUp
                                               : HostEventType::mouseMove;
        event.x = point.x;
        event.y = point.y;
        event.leftButton = (wParam & MK_LBUTTON) != 0;
        // Where the cursor stood when the message was made, on the screen: the client
        // coordinates may be relative to where the window stood before a move.
        event.screen = mousePoint(static_cast<LPARAM>(GetMessagePos()));
        break;
    }
    // Not passed on to DefWindowProcA, which would destroy the window at once; the shell receives
    // the event first.
    case WM_CLOSE:  // the system's close command ends the program
        event.type = HostEventType::close;
        break;
    default: return DefWindowProcA(target, message, wParam, lParam);
    }
    pending.push_back(event);
    return 0;
}

}  // namespace zoop
