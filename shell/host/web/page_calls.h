// The calls between the canvas host and the page, implemented in JavaScript by
// page_calls.js (linked with --js-library). Every call is made on the page's one
// thread; page_wait() is the only one that returns to the browser's event loop (the
// program's stack is put aside until it returns).
//
//     page_create_window(56, 72);
//     page_present(rgba, 56, 72);              // 56 x 72 x 4 bytes, red first
//     for (int kind, key, x, y; page_next_input(&kind, &key, &x, &y);) { ... }
//     page_wait(15);                           // or until the next input arrives
#pragma once

#include <cstdint>

extern "C" {

// What page_next_input() delivers in kind.
enum PageInputKind {
    kPageKeyDown = 1,     // key: Windows virtual-key number
    kPageKeyUp = 2,       // key: Windows virtual-key number
    kPageButtonDown = 3,  // x, y: window pixels from where the window opened
    kPageButtonUp = 4,
    kPageMouseMove = 5,  // key: 1 while the left button is held
    kPageClose = 6,      // the page asks the program to end
};

// Shows the canvas at width x height window pixels.
void page_create_window(int width, int height);
// The program has ended its window.
void page_destroy_window();
// Draws width x height pixels of 4 bytes (red, green, blue, alpha) into the canvas.
void page_present(const uint8_t* rgba, int width, int height);
// The window moved by a drag: its corner is now (x, y) window pixels from where it opened.
void page_move_window(int x, int y);
// Takes the next input the page has queued; 0 when there is none.
int page_next_input(int* kind, int* key, int* x, int* y);
// Returns to the browser until ms have passed or an input arrives (ms < 0: until an
// input arrives).
void page_wait(int ms);
// 1 while the page is hidden (another tab, a minimised window): the emulation pauses.
int page_hidden();
// A drawn frame (frame 0: just before the emulation starts): the page queues the
// inputs scripted for after it.
void page_frame_drawn(double frame);
// 1 while the page holds the emulation after this many drawn frames (a frame step).
int page_holds(double frames);
// The message box: its caption and text, the files that were missing or short, one
// per line, and why, one line each.
void page_message(const char* caption, const char* text, const char* missingFiles,
                  const char* problems);
// The program has ended with this result.
void page_program_ended(int result);
}
