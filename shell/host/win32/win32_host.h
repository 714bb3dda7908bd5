// Win32Host — the Host over the Win32 user interface and GDI: the single-instance
// test by class name (FindWindowA, and a named mutex for copies started together,
// instance_mutex.h), a class of its own with a black brush and no icon
// or cursor, one WS_EX_TOOLWINDOW popup window, the window procedure that turns the
// messages into HostEvents, the timer, mouse capture, MessageBoxA, the program's own
// bitmaps (LoadBitmapA) and the tick count.
//
// waitEvent() runs the message loop (GetMessageA, TranslateMessage,
// DispatchMessageA; with XInput's pads, it polls them between messages and their
// buttons arrive as keys); the window procedure queues the events it sees and waitEvent()
// hands them out one at a time. A paint is bracketed by BeginPaint in the window
// procedure and EndPaint when the shell has presented its picture (the next
// waitEvent()). invalidate(), postQuit() and messageBox() may be called from the
// emulation thread.
#pragma once

#include <windows.h>

#include <atomic>
#include <deque>
#include <string>

#include "shell/host/host.h"
#include "shell/host/win32/instance_mutex.h"
#include "shell/host/win32/xinput_pads.h"

namespace zoop {

class Win32Host final : public Host {
public:
    explicit Win32Host(HINSTANCE instance);
    ~Win32Host() override;

    bool acquireSingleInstance(std::string_view className) override;
    Point cursorPosition() override;
    Rect workArea(Point onScreen) override;
    bool createWindow(int x, int y, int width, int height) override;
    void keepOnTop() override;
    void destroyWindow() override;
    void setArrowCursor() override;
    bool waitEvent(HostEvent& event) override;
    void invalidate() override;
    void postQuit() override;
    void present(const Surface& surface) override;
    Point windowPosition() override;
    void moveWindow(int x, int y) override;
    void captureMouse() override;
    void releaseMouse() override;
    void setTimer(uint32_t periodMs) override;
    void killTimer() override;
    void messageBox(std::string_view caption, std::string_view text) override;
    bool closeWaits() override;
    bool decodeBitmap(std::span<const uint8_t> bytes, Surface& surface,
                      std::string& error) override;
    bool loadBitmap(const ResourceTable& resources, int id, Surface& surface,
                    std::string& error) override;
    uint32_t tickCount() override;
    void sleep(uint32_t ms) override;

    // String resource id of the program, read into a buffer of 511 characters
    // (LoadStringA); empty when there is none.
    std::string loadString(int id) const;

private:
    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);
    LRESULT handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void endPaint();

    HINSTANCE instance;
    std::string className;
    bool classRegistered = false;
    std::atomic<HWND> window{nullptr};
    int windowWidth = 0;
    int windowHeight = 0;
    DWORD uiThread = 0;
    std::deque<HostEvent> pending;
    bool painting = false;
    PAINTSTRUCT paint{};
    std::atomic<DWORD> boxThread{0};  // the thread inside messageBox(), if any
    std::atomic<int> openBoxes{0};
    InstanceMutex instanceMutex;
    XInputPads pads;
};

}  // namespace zoop
