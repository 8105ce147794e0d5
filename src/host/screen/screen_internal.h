#pragma once
// State shared by the files of the screen layer; nothing outside host/screen includes it.

#include <SDL.h>

#include <cstdint>

namespace screen_internal {

/// The window while the screen is open.
SDL_Window* Window();
/// The SDL event type that wakes the main thread to show the frame buffer.
std::uint32_t Wake_Event_Type();
/// Shows the frame buffer now; main thread only.
void Present_Now();
/// Resets the drawing state (colour, clip, line style, fonts) for a fresh frame buffer.
void Reset_Drawing_State();
void Reset_Font_State();
void Reset_Input_State();

} // namespace screen_internal
