#pragma once
// The program's one desktop window and its frame buffer.
//
// Everything is drawn into a frame buffer in memory (a Cairo image of NPIXEL_X by NPIXEL_Y
// pixels, 0xRRGGBB a pixel), which can be read back at any time; the window shows it. Only
// the main thread talks to the window system: drawing from another thread (the busy
// animation) goes into the frame buffer under the screen lock and is shown the next time the
// main thread flushes or waits for input.
//
// Without a display Init_Grafik_Mode fails with a clear message (Screen_Open_Error); tests
// run on SDL's dummy video driver, which gives a frame buffer without a visible window.

#include <cairo.h>

#include <mutex>

/// The screen size in pixels; 0 before Init_Grafik_Mode.
extern int NPIXEL_X;
extern int NPIXEL_Y;

/// The default window size; the window is made smaller when the display is.
constexpr int Default_Screen_Width = 1280;
constexpr int Default_Screen_Height = 860;

/// Opens the window and the frame buffer: 1 on success, 0 when no display can be opened
/// (Screen_Open_Error tells why). SDL's dummy driver counts as no display, so that a program
/// run without one never waits for input nobody can give. A second call while open does
/// nothing and answers 1.
int Init_Grafik_Mode();
/// As Init_Grafik_Mode, with the window as large as the display offers (less the desktop's margin): the editor's
/// full-screen sheet.
int Init_Grafik_Mode_Full_Display();
/// Opens with a given size on any driver, the dummy one included (tests and screenshots).
int Init_Grafik_Mode_Sized(int width, int height);
/// Closes the window; drawing afterwards goes nowhere.
void Exit_Grafik_Mode();
/// 1 while the window is open.
int Grafik_Mode_Active();
/// Why the last Init_Grafik_Mode failed, in German (code page 850); empty after success.
const char* Screen_Open_Error();

/// The window title (code page 850).
void NVOSetFrameTitle(const char* title);
/// Raises the window and gives it the keyboard, as after a tool's own window has closed: without a window
/// manager the keyboard would stay with the window that is gone.
void Take_Keyboard_Focus();
/// Answer of a close handler that lets the window close.
constexpr int Close_Confirmed = 0x8000;
/// The handler asked when the user closes the window: Close_Confirmed ends the program with
/// exit code 0, anything else keeps it running. Without a handler the window closes.
void NVOSetCloseFct(int (*handler)());
/// Asks the close handler as the window system would; answers 1 when the program may end.
int Ask_Close_Handler();

/// Serialises all drawing into the frame buffer. Recursive; every drawing call takes it.
std::recursive_mutex& Screen_Mutex();
using SCREEN_LOCK = std::lock_guard<std::recursive_mutex>;

/// The Cairo context on the frame buffer (null while closed), with the clip and colour state
/// of the px calls. Callers hold the screen lock while they use it and leave it as they
/// found it (cairo_save / cairo_restore).
cairo_t* Screen_Cairo();
/// The frame buffer itself (null while closed).
cairo_surface_t* Screen_Surface();

/// The colour 0xRRGGBB of one pixel; -1 outside the screen or while closed.
int Screen_Pixel(int x, int y);
/// Writes the frame buffer as a PNG file: 1 on success.
int Write_Screen_PNG(const char* path);

/// Marks the frame buffer as changed; the window shows it at the next flush or wait.
void Mark_Screen_Changed();
/// Shows the frame buffer in the window when it has changed. On any thread but the main
/// thread it only wakes the main thread, which shows it while it waits for input.
void Present_Screen();
/// 1 on the thread that opened the screen.
int On_Screen_Thread();
