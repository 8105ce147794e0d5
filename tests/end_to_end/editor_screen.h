#pragma once
// The editor on a real X server: an Xvfb of a given size whose screen is readable as a picture, the editor started
// on it as the desktop starts the module, and xdotool to click and type as a user does.

#include "program_runs.h"

#include <chrono>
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

    /// Runs xdotool with the arguments on this display; its exit code.
    int Xdotool(const std::vector<std::string>& arguments) const;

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

    /// Waits until the window "Position ..." is shown; false after the limit.
    bool Wait_for_Window();
    /// A click at window pixel (x, y), then a pause for the editor to answer.
    void Click(int x, int y) const;
    /// Text typed into the focused field, and named keys ("Return", "Escape", "Tab").
    void Type(const std::string& utf8_text) const;
    void Key(const std::string& key) const;
    /// A number field's value replaced: a click into it, its text erased, the value typed and Return.
    void Set_Field(int x, int y, const std::string& value) const;
    /// The exit code within the limit, or -1 (the editor is then killed).
    int Wait_for_End(std::chrono::milliseconds limit);
};

EDITOR_RUN Start_Editor(const EDITOR_DISPLAY& display, const std::string& key, int file_id,
                        const std::map<std::string, std::string>& environment);
