/*
 * Owns the window and the Cairo frame buffer behind it, and copies one to the other.
 * Init_Grafik_Mode_Sized does the opening for all three Init calls, and Exit_Grafik_Mode undoes
 * it. In between, drawing goes into the buffer under Screen_Mutex and Mark_Screen_Changed raises a
 * flag. Present_Screen then copies the buffer on the thread that opened the screen, or from
 * another thread posts an event to wake that one.
 */
#include "host/screen/screen.h"

#include "host/screen/screen_internal.h"
#include "host/system/code_page.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>

int NPIXEL_X = 0;
int NPIXEL_Y = 0;

namespace {

// A non-null Window is the test for an open screen. Surface and Cairo are made and released
// together under the screen lock.
struct SCREEN_STATE
{
    SDL_Window* Window = nullptr;
    cairo_surface_t* Surface = nullptr;
    cairo_t* Cairo = nullptr;
    std::thread::id Main_Thread;
    std::uint32_t Wake_Event = 0;
    std::string Error;
    int (*Close_Handler)() = nullptr;
};

SCREEN_STATE State;
// Atomic, so that a drawing thread can raise it without holding the screen lock.
std::atomic<bool> Changed{false};

/// The space a window may take on the first display, less a margin for the desktop's panels.
void Fit_to_Display(int* width, int* height)
{
    // The dummy driver has no desktop to fit: its window is the frame buffer of tests and screenshots.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver != nullptr && std::string_view(driver) == "dummy") {
        return;
    }
    SDL_Rect usable;
    // When the display can't tell its usable space, the size asked for stays.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        return;
    }
    constexpr int Desktop_Margin = 40;
    // Each side is cut by itself: with 1920 by 1040 usable the limits are 1880 and 1000, so 1280
    // by 860 passes unchanged.
    if (*width > usable.w - Desktop_Margin) {
        *width = usable.w - Desktop_Margin;
    }
    if (*height > usable.h - Desktop_Margin) {
        *height = usable.h - Desktop_Margin;
    }
}

// Builds the message before shutting video down, while SDL_GetError still speaks of the call that
// failed. Answers 0 so that the Init functions can return it directly.
int Fail(const char* what)
{
    State.Error = std::string("Es kann kein Fenster geöffnet werden (") + what + ": " + SDL_GetError() +
                  "). Ist eine Anzeige vorhanden (DISPLAY)?";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return 0;
}

} // namespace

namespace screen_internal {

SDL_Window* Window()
{
    return State.Window;
}

std::uint32_t Wake_Event_Type()
{
    return State.Wake_Event;
}

void Present_Now()
{
    // The flag is cleared before the copy, not after: a change marked while copying raises it
    // again and is shown next time.
    if (!State.Window || !Changed.exchange(false)) {
        return;
    }
    SDL_Surface* target = SDL_GetWindowSurface(State.Window);
    if (!target) {
        return;
    }
    SCREEN_LOCK lock(Screen_Mutex());
    cairo_surface_flush(State.Surface);
    SDL_Surface* source =
        // The frame buffer is Cairo's RGB24, whose top byte is undefined: read as alpha it would let the window's
        // old contents show through wherever a fill left it 0, so the copy ignores it.
        SDL_CreateRGBSurfaceWithFormatFrom(cairo_image_surface_get_data(State.Surface), NPIXEL_X, NPIXEL_Y, 32,
                                           cairo_image_surface_get_stride(State.Surface), SDL_PIXELFORMAT_RGB888);
    // The source surface only borrows Cairo's pixels, so it is used and freed while the lock still
    // keeps the frame buffer alive. Freeing it leaves the pixels themselves alone.
    if (source) {
        SDL_BlitSurface(source, nullptr, target, nullptr);
        SDL_FreeSurface(source);
        SDL_UpdateWindowSurface(State.Window);
    }
}

} // namespace screen_internal

namespace {

/// SDL's dummy driver counts as no display.
bool Dummy_Display()
{
    // Reads the environment because SDL's video part may not be running yet, when there is no
    // current driver to ask.
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && SDL_strcasecmp(driver, "dummy") == 0) {
        State.Error = "Es ist keine Anzeige vorhanden (SDL_VIDEODRIVER=dummy).";
        return true;
    }
    return false;
}

} // namespace

// The open window is checked before the driver, so a screen opened on the dummy driver by
// Init_Grafik_Mode_Sized still answers 1 here.
int Init_Grafik_Mode()
{
    if (State.Window) {
        return 1;
    }
    return Dummy_Display() ? 0 : Init_Grafik_Mode_Sized(Default_Screen_Width, Default_Screen_Height);
}

int Init_Grafik_Mode_Full_Display()
{
    if (State.Window) {
        return 1;
    }
    // Larger than any display: the window is cut to the space the display offers.
    constexpr int Unlimited = 1 << 15;
    return Dummy_Display() ? 0 : Init_Grafik_Mode_Sized(Unlimited, Unlimited);
}

// Steps build on each other: video before the display is measured, the fitted size before window
// and buffer, so that both have the same size. The state resets come once the buffer exists, and
// the first Present_Screen comes last.
int Init_Grafik_Mode_Sized(int width, int height)
{
    if (State.Window) {
        return 1;
    }
    State.Error.clear();
    // The frame buffer goes to the window as it is; a GPU renderer in between would only
    // load the graphics stack for a copy.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return Fail("Grafik");
    }
    Fit_to_Display(&width, &height);
    State.Window = SDL_CreateWindow("stirnplatte", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
    if (!State.Window) {
        return Fail("Fenster");
    }
    State.Wake_Event = SDL_RegisterEvents(1);
    // Has to be set before Present_Screen below, which compares against it to choose between
    // copying and waking.
    State.Main_Thread = std::this_thread::get_id();
    {
        // Size, surface and context change under one lock, so no thread holding it sees a new size
        // with an old buffer.
        SCREEN_LOCK lock(Screen_Mutex());
        NPIXEL_X = width;
        NPIXEL_Y = height;
        State.Surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
        State.Cairo = cairo_create(State.Surface);
        screen_internal::Reset_Drawing_State();
        screen_internal::Reset_Font_State();
    }
    screen_internal::Reset_Input_State();
    SDL_StartTextInput();
    Mark_Screen_Changed();
    Present_Screen();
    return 1;
}

void Exit_Grafik_Mode()
{
    if (!State.Window) {
        return;
    }
    {
        SCREEN_LOCK lock(Screen_Mutex());
        // The context holds its own reference to the surface, so both need releasing. Nulling them
        // under the lock lets later drawing calls see from Screen_Cairo that the screen is closed.
        cairo_destroy(State.Cairo);
        cairo_surface_destroy(State.Surface);
        State.Cairo = nullptr;
        State.Surface = nullptr;
        NPIXEL_X = 0;
        NPIXEL_Y = 0;
    }
    SDL_StopTextInput();
    SDL_DestroyWindow(State.Window);
    State.Window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Grafik_Mode_Active()
{
    return State.Window ? 1 : 0;
}

// The pointer leads into State.Error and holds only until the next attempt to open changes that
// text.
const char* Screen_Open_Error()
{
    return State.Error.c_str();
}

void Take_Keyboard_Focus()
{
    if (State.Window) {
        SDL_RaiseWindow(State.Window);
        SDL_SetWindowInputFocus(State.Window);
    }
}

void NVOSetFrameTitle(const char* title)
{
    if (State.Window && title) {
        SDL_SetWindowTitle(State.Window, Convert_CP850_to_UTF8(title).c_str());
    }
}

void NVOSetCloseFct(int (*handler)())
{
    State.Close_Handler = handler;
}

int Ask_Close_Handler()
{
    // The conditional covers the whole "or": no handler gives 1, and a handler gives 1 only for
    // exactly Close_Confirmed.
    return !State.Close_Handler || State.Close_Handler() == Close_Confirmed ? 1 : 0;
}

// Created on first use, so it is ready however early a caller comes. Being recursive, it lets
// Draw_Picture hold the lock while calling drawing functions that take it again.
std::recursive_mutex& Screen_Mutex()
{
    static std::recursive_mutex mutex;
    return mutex;
}

cairo_t* Screen_Cairo()
{
    return State.Cairo;
}

cairo_surface_t* Screen_Surface()
{
    return State.Surface;
}

int Screen_Pixel(int x, int y)
{
    SCREEN_LOCK lock(Screen_Mutex());
    // While closed the surface is null, so the test ends here before any pixel is read.
    if (!State.Surface || x < 0 || y < 0 || x >= NPIXEL_X || y >= NPIXEL_Y) {
        return -1;
    }
    cairo_surface_flush(State.Surface);
    const unsigned char* row = cairo_image_surface_get_data(State.Surface) +
                               static_cast<long>(y) * cairo_image_surface_get_stride(State.Surface);
    std::uint32_t pixel;
    // Four bytes a pixel: with a stride of 5120, pixel (3, 2) lies at 2 * 5120 + 12 = 10252. The
    // mask drops RGB24's undefined top byte, which also keeps every colour apart from the answer
    // -1.
    std::memcpy(&pixel, row + 4L * x, sizeof pixel);
    return static_cast<int>(pixel & 0xFFFFFF);
}

int Write_Screen_PNG(const char* path)
{
    SCREEN_LOCK lock(Screen_Mutex());
    if (!State.Surface || !path) {
        return 0;
    }
    // Finishes pending drawing so that the file holds all of it.
    cairo_surface_flush(State.Surface);
    return cairo_surface_write_to_png(State.Surface, path) == CAIRO_STATUS_SUCCESS ? 1 : 0;
}

void Mark_Screen_Changed()
{
    Changed = true;
}

// Off the screen thread nothing is copied. SDL_PushEvent may be called from any thread and copies
// the event, so the local variable is enough.
void Present_Screen()
{
    if (!State.Window) {
        return;
    }
    if (On_Screen_Thread()) {
        screen_internal::Present_Now();
        return;
    }
    SDL_Event wake{};
    wake.type = State.Wake_Event;
    SDL_PushEvent(&wake);
}

// Before the first opening the stored id is the default one, which matches no running thread, so
// the answer is 0.
int On_Screen_Thread()
{
    return std::this_thread::get_id() == State.Main_Thread ? 1 : 0;
}
