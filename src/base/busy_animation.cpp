#include "base/busy_animation.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

/// Half the frame size less one: the offset of a centred frame's corner from the screen centre.
constexpr int Centre_Offset = Busy_Frame_Size / 2 - 1;

struct BUSY_ANIMATION_STATE
{
    int x = 0;
    int y = 0;
    std::atomic<int> run{0};
    std::thread thread;
    std::mutex wake_lock;
    std::condition_variable wake;

    /// A program that ends while the animation runs ends it first: a running std::thread must not be destroyed.
    ~BUSY_ANIMATION_STATE()
    {
        run.store(0);
        wake.notify_all();
        if (thread.joinable()) {
            if (thread.get_id() == std::this_thread::get_id()) {
                thread.detach();
            } else {
                thread.join();
            }
        }
    }
};

BUSY_ANIMATION_STATE Busy_Animation_State;
BUSY_ANIMATION_DRAWING Drawing;

/// Waits one frame period; true when the run flag was cleared meanwhile.
bool Wait_for_Stop()
{
    std::unique_lock<std::mutex> lock(Busy_Animation_State.wake_lock);
    return Busy_Animation_State.wake.wait_for(lock, std::chrono::milliseconds(Busy_Frame_Period_ms),
                                              [] { return Busy_Animation_State.run.load() == 0; });
}

} // namespace

void Set_Busy_Animation_Drawing(const BUSY_ANIMATION_DRAWING& drawing)
{
    Drawing = drawing;
}

void Run_Busy_Animation(void* /*argument*/)
{
    const int x = Busy_Animation_State.x;
    const int y = Busy_Animation_State.y;
    if (Drawing.save_background != nullptr) {
        Drawing.save_background(x, y);
    }
    for (int frame = 0; Busy_Animation_State.run.load() != 0; frame = (frame + 1) % Busy_Frame_Count) {
        if (Drawing.draw_frame != nullptr) {
            Drawing.draw_frame(frame, x, y);
        }
        if (Wait_for_Stop()) {
            break;
        }
    }
    if (Drawing.restore_background != nullptr) {
        Drawing.restore_background(x, y);
    }
}

int Start_Busy_Animation(int x, int y)
{
    Stop_Busy_Animation();
    if (x < 0 || y < 0) {
        int width = 0;
        int height = 0;
        if (Drawing.screen_size != nullptr) {
            Drawing.screen_size(&width, &height);
        }
        x = width / 2 - Centre_Offset;
        y = height / 2 - Centre_Offset;
    }
    Busy_Animation_State.x = x;
    Busy_Animation_State.y = y;
    Busy_Animation_State.run.store(1);
    try {
        Busy_Animation_State.thread = std::thread(Run_Busy_Animation, nullptr);
    } catch (const std::system_error&) {
        Busy_Animation_State.run.store(0);
        return 0;
    }
    return 1;
}

void Stop_Busy_Animation()
{
    {
        std::lock_guard<std::mutex> lock(Busy_Animation_State.wake_lock);
        Busy_Animation_State.run.store(0);
    }
    Busy_Animation_State.wake.notify_all();
    if (Busy_Animation_State.thread.joinable()) {
        Busy_Animation_State.thread.join();
    }
}

int Busy_Animation_Running()
{
    return Busy_Animation_State.run.load();
}
