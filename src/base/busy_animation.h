#pragma once
// The busy animation: the program's one extra thread, which draws the frames of an animation every 100 ms at a
// screen position until it is stopped.
//
// Start_Busy_Animation stores the position, sets the run flag and starts the thread; Stop_Busy_Animation clears the
// flag, wakes the thread and joins it, so that the screen under the frame is restored when it returns. The run flag
// is atomic and the position is written before the thread starts, so the two threads share nothing unguarded.
//
// The drawing itself belongs to the screen layer, which installs it (Set_Busy_Animation_Drawing). The callbacks run
// on the animation thread, each frame bracketed by begin_frame and end_frame, and must guard the screen themselves.
// Without drawing the thread still runs its loop, so the timing is the same with and without a screen.

/// The size of one frame in pixels, and the frames of the animation bitmap "Anima2.bmp": frame k lies at
/// (1 + 85 k, 1) of the bitmap.
constexpr int Busy_Frame_Size = 84;
constexpr int Busy_Frame_Count = 12;
constexpr int Busy_Frame_Pitch = 85;
/// Milliseconds between two frames.
constexpr int Busy_Frame_Period_ms = 100;

struct BUSY_ANIMATION_DRAWING
{
    /// The screen size in pixels, for centring; null: 0 by 0.
    void (*screen_size)(int* width, int* height) = nullptr;
    /// Saves the screen under the frame at (x, y) to (x + 83, y + 83).
    void (*save_background)(int x, int y) = nullptr;
    /// Restores the saved background and draws frame k over it at (x, y), then flushes.
    void (*draw_frame)(int frame, int x, int y) = nullptr;
    /// Restores the saved background for good and flushes.
    void (*restore_background)(int x, int y) = nullptr;
};

/// Installs the drawing; call it only while no animation runs.
void Set_Busy_Animation_Drawing(const BUSY_ANIMATION_DRAWING& drawing);

/// Starts the animation with its frame's upper left corner at (x, y); a negative x or y centres the frame on the
/// screen. A running animation is stopped first. Returns 1 when the thread was started, else 0.
int Start_Busy_Animation(int x, int y);

/// Stops a running animation and returns when its thread has restored the background and ended; does nothing when
/// none runs.
void Stop_Busy_Animation();

/// 1 while the run flag is set.
int Busy_Animation_Running();

/// The thread procedure: saves the background, draws frame after frame until the run flag is cleared, restores the
/// background. The argument is ignored. Start_Busy_Animation runs it; it is no function to call on its own.
void Run_Busy_Animation(void* argument);
