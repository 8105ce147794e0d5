#pragma once
// The editor on a real X server: an Xvfb of a given size whose screen is readable as a picture, the editor started
// on it as the desktop starts the module, and xdotool to click and type as a user does.

#include "program_runs.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

/// An X server of our own on a free display with its frame buffer in a file, stopped when the object goes.
class EDITOR_DISPLAY
{
  public:
    EDITOR_DISPLAY(int width, int height, const std::filesystem::path& frame_buffer_folder);
    ~EDITOR_DISPLAY();
    EDITOR_DISPLAY(const EDITOR_DISPLAY&) = delete;
    EDITOR_DISPLAY& operator=(const EDITOR_DISPLAY&) = delete;

    bool Running() const { return server_ > 0; }
    std::string Display() const { return display_; }

    /// Writes the screen as a PNG file; false when it cannot be read.
    bool Screenshot(const std::filesystem::path& png) const;
    /// The colour 0xRRGGBB of a screen pixel, -1 when the screen cannot be read.
    int Pixel(int x, int y) const;
    /// A digest of the whole screen, to tell whether it changed; 0 when it cannot be read.
    std::uint64_t Digest() const;

    /// Runs xdotool with the arguments on this display; its exit code.
    int Xdotool(const std::vector<std::string>& arguments) const;
    /// The id of a window whose name matches the pattern (xdotool search --name), empty when there is none.
    std::string Find_Window(const std::string& name_pattern) const;
    /// Waits until a window whose name matches is shown (or, with `shown` false, until none is); false after the
    /// limit.
    bool Wait_for_Window(const std::string& name_pattern, bool shown = true,
                         std::chrono::milliseconds limit = std::chrono::seconds(30)) const;
    /// Waits until the screen differs from `before` and then stays still for a moment; false after the limit.
    bool Wait_for_Change(std::uint64_t before, std::chrono::milliseconds limit = std::chrono::seconds(10)) const;
    /// Waits until the screen stays still for a moment; false after the limit.
    bool Wait_for_Still(std::chrono::milliseconds limit = std::chrono::seconds(10)) const;
    /// A click at screen pixel (x, y) on whatever window lies there, then Wait_for_Change.
    void Click(int x, int y) const;

  private:
    void Stop();
    int server_ = -1;
    std::string display_;
    std::filesystem::path frame_buffer_;
};

/// True when Xvfb and xdotool are installed.
bool Editor_Display_Tools_Present();

/// The editor of one position started on the display; the window's id once it is shown.
struct EDITOR_RUN
{
    PROGRAM_RUN Run;
    std::string Window;
    const EDITOR_DISPLAY* Display = nullptr;

    /// Waits until the window "Position ..." is shown and its sheet drawn; false after the limit.
    bool Wait_for_Window();
    /// A click at window pixel (x, y); returns once the editor has answered it (see Wait_until_Idle).
    void Click(int x, int y) const;
    /// Text typed into the focused field, and named keys ("Return", "Escape", "Tab"); each returns once the editor
    /// has answered.
    void Type(const std::string& utf8_text) const;
    void Key(const std::string& key) const;
    /// Waits until the editor has answered what was sent after the screen showed `before`: the screen changed (or
    /// no change came within a short while), and the editor has since waited for input, with the screen still, for
    /// a moment. A calculation keeps it busy, so this waits for its end too. False after the limit.
    bool Wait_until_Idle(std::uint64_t before, std::chrono::milliseconds limit = std::chrono::seconds(60)) const;
    /// True while every thread of the editor waits (for input, for a program it started, for work).
    bool Waiting() const;
    /// True once the editor has ended.
    bool Ended() const;
    /// A number field's value replaced: a click into it, its text erased, the value typed and Return.
    void Set_Field(int x, int y, const std::string& value) const;
    /// The exit code within the limit, or -1 (the editor is then killed).
    int Wait_for_End(std::chrono::milliseconds limit);
};

EDITOR_RUN Start_Editor(const EDITOR_DISPLAY& display, const std::string& key, int file_id,
                        const std::map<std::string, std::string>& environment);
