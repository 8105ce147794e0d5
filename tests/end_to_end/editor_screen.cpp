/*
 * Runs the editor on a virtual X screen, sends it mouse and keyboard input, and tells from the
 * screen's pixels when it has answered. Xvfb keeps its picture in a frame buffer file, which is
 * read afresh for each screenshot, pixel or digest. Input goes through xdotool processes. Each
 * click or key press takes a digest first, sends the input, then polls until the picture has
 * changed and come to rest. An editor run also looks in /proc to see whether the process is
 * asleep. Start the display first, then the editor, then wait for its window, whose id later
 * clicks need.
 */
#include "editor_screen.h"

#include "support/test_paths.h"

#include <cairo.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Returns the first executable match in folder order, so /usr/bin wins over /usr/local/bin, or an
// empty string when no folder has one. PATH is not consulted.
std::string Find_Tool(const std::string& name)
{
    for (const char* folder : {"/usr/bin", "/usr/local/bin", "/bin"}) {
        const std::string path = std::string(folder) + "/" + name;
        if (::access(path.c_str(), X_OK) == 0) {
            return path;
        }
    }
    return {};
}

/// The screen of an Xvfb -fbdir file (XWD, 32 bits a pixel, least significant byte first).
struct SCREEN_IMAGE
{
    int Width = 0, Height = 0;
    // Row by row from the top without padding: pixel (x, y) is at y * Width + x. The top byte of
    // each value is 0.
    std::vector<std::uint32_t> Pixels;
};

// Joins four bytes, the highest first: 00 00 07 80 gives 0x780 = 1920. The caller makes sure that
// at + 3 lies inside the string.
std::uint32_t Big_Endian(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // Without the cast a byte of 0x80 or more could be sign-extended and set all the higher
        // bits of the value.
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

// Decodes the frame buffer file into image. Returns false, leaving image untouched, when the file
// is missing, shorter than its header promises, or not 32 bits a pixel.
bool Read_Screen(const std::filesystem::path& file, SCREEN_IMAGE* image)
{
    // One read of the whole frame (8 MB at 1920 x 1080): a character at a time it took a second under the
    // sanitizers, which thinned out the pictures a test samples.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    std::string bytes(in ? static_cast<std::size_t>(std::max<std::streamoff>(0, in.tellg())) : 0, '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Keep only what was really read, so that the size checks below judge actual data and not zero
    // filling.
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(0, in.gcount())));
    constexpr std::size_t Header_Words = 25, Colour_Entry_Size = 12;
    if (bytes.size() < 4 * Header_Words) {
        return false;
    }
    // The header words are big-endian, unlike the pixels. Word 0 is the header's own length, which
    // may exceed the 25 fixed words.
    const std::uint32_t header_size = Big_Endian(bytes, 0);
    const std::uint32_t width = Big_Endian(bytes, 4 * 4), height = Big_Endian(bytes, 5 * 4);
    const std::uint32_t bits_per_pixel = Big_Endian(bytes, 11 * 4), bytes_per_line = Big_Endian(bytes, 12 * 4);
    const std::uint32_t colours = Big_Endian(bytes, 19 * 4);
    // The pixels follow the header and the colour table. A header of 160 bytes with 256 colours
    // puts them at 160 + 12 * 256 = 3232.
    const std::size_t start = header_size + Colour_Entry_Size * colours;
    if (bits_per_pixel != 32 || width == 0 || height == 0 ||
        bytes.size() < start + std::size_t(bytes_per_line) * height) {
        return false;
    }
    image->Width = static_cast<int>(width);
    image->Height = static_cast<int>(height);
    image->Pixels.resize(std::size_t(width) * height);
    for (std::uint32_t y = 0; y < height; ++y) {
        for (std::uint32_t x = 0; x < width; ++x) {
            // Rows are stepped by bytes_per_line, not 4 * width, because a line may be padded at
            // its end.
            const std::size_t at = start + std::size_t(y) * bytes_per_line + 4 * x;
            // The fourth byte is left out, so a pixel is at most 0xFFFFFF: bytes 10 20 30 (hex)
            // become 0x302010.
            image->Pixels[std::size_t(y) * width + x] = static_cast<unsigned char>(bytes[at]) |
                                                        static_cast<unsigned char>(bytes[at + 1]) << 8 |
                                                        static_cast<unsigned char>(bytes[at + 2]) << 16;
        }
    }
    return true;
}

// Polls every 20 ms for the end of a child process that has not been waited for yet. Returns its
// exit code, or -1 when a signal ended it or the limit ran out. In the latter case the child is
// killed and then waited for, so it does not stay behind as a zombie.
int Wait_Limited(int process, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (std::chrono::steady_clock::now() < end) {
        if (::waitpid(process, &status, WNOHANG) == process) {
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        std::this_thread::sleep_for(20ms);
    }
    ::kill(process, SIGKILL);
    ::waitpid(process, &status, 0);
    return -1;
}

} // namespace

bool Editor_Display_Tools_Present()
{
    return !Find_Tool("Xvfb").empty() && !Find_Tool("xdotool").empty();
}

// Starts the server and blocks until it reports its display number. With -displayfd Xvfb picks a
// free number itself and writes it, with a newline, to the pipe once it is ready for clients. On
// failure display_ is not set here.
EDITOR_DISPLAY::EDITOR_DISPLAY(int width, int height, const std::filesystem::path& frame_buffer_folder)
    : frame_buffer_(frame_buffer_folder / "Xvfb_screen0")
{
    int pipe_ends[2];
    if (::pipe(pipe_ends) != 0) {
        return;
    }
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    PROGRAM_RUN run = Start_Program(Find_Tool("Xvfb"),
                                    {"Xvfb", "-displayfd", std::to_string(pipe_ends[1]), "-screen", "0", screen,
                                     "-fbdir", frame_buffer_folder.string(), "-nolisten", "tcp"},
                                    {});
    ::close(pipe_ends[1]);
    server_ = run.Process;
    std::string number;
    char c;
    while (server_ > 0 && ::read(pipe_ends[0], &c, 1) == 1 && c != '\n') {
        number += c;
    }
    ::close(pipe_ends[0]);
    // End of file without a number: the server did not come up.
    if (number.empty()) {
        Stop();
        return;
    }
    display_ = ":" + number;
}

EDITOR_DISPLAY::~EDITOR_DISPLAY()
{
    Stop();
}

// Asks the server to end and gives it 5 s before Wait_Limited kills it. Setting server_ to -1
// makes a second call do nothing, as when the destructor follows a failed start.
void EDITOR_DISPLAY::Stop()
{
    if (server_ > 0) {
        ::kill(server_, SIGTERM);
        Wait_Limited(server_, 5000ms);
    }
    server_ = -1;
}

bool EDITOR_DISPLAY::Screenshot(const std::filesystem::path& png) const
{
    SCREEN_IMAGE image;
    if (!Read_Screen(frame_buffer_, &image)) {
        return false;
    }
    // RGB24 holds a pixel in a 32-bit word as 0x00RRGGBB in native byte order, so the values can
    // be copied unchanged.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, image.Width, image.Height);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < image.Height; ++y) {
        // The stride counts bytes, so the row address is worked out on the byte pointer before the
        // cast.
        auto* row = reinterpret_cast<std::uint32_t*>(data + std::size_t(y) * stride);
        for (int x = 0; x < image.Width; ++x) {
            row[x] = image.Pixels[std::size_t(y) * image.Width + x];
        }
    }
    // Cairo must be told that the pixels were written behind its back before it uses the surface
    // again.
    cairo_surface_mark_dirty(surface);
    std::filesystem::create_directories(png.parent_path());
    const bool written = cairo_surface_write_to_png(surface, png.string().c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}

// Returns the colour as 0xRRGGBB, or -1 for a point off the screen or an unreadable frame; no
// colour is negative, so the two can't be confused.
int EDITOR_DISPLAY::Pixel(int x, int y) const
{
    SCREEN_IMAGE image;
    if (!Read_Screen(frame_buffer_, &image) || x < 0 || y < 0 || x >= image.Width || y >= image.Height) {
        return -1;
    }
    return static_cast<int>(image.Pixels[std::size_t(y) * image.Width + x]);
}

// Reduces the picture to one number so that the waiting methods can compare frames without keeping
// them. 0 stands for a frame that could not be read.
std::uint64_t EDITOR_DISPLAY::Digest() const
{
    SCREEN_IMAGE image;
    if (!Read_Screen(frame_buffer_, &image)) {
        return 0;
    }
    // FNV-1a over the pixels.
    std::uint64_t digest = 14695981039346656037ull;
    for (const std::uint32_t pixel : image.Pixels) {
        // A whole 32-bit pixel is mixed in at each step, not a single byte.
        digest = (digest ^ pixel) * 1099511628211ull;
    }
    return digest;
}

// Runs one xdotool command on this display and returns its exit code, or -1 if it takes longer
// than 20 s. The first element is the program's own name, as argv expects.
int EDITOR_DISPLAY::Xdotool(const std::vector<std::string>& arguments) const
{
    std::vector<std::string> all = {"xdotool"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    PROGRAM_RUN run = Start_Program(Find_Tool("xdotool"), all, {{"DISPLAY", display_}}, "/dev/null");
    return Wait_Limited(run.Process, 20000ms);
}

std::string EDITOR_DISPLAY::Find_Window(const std::string& name_pattern) const
{
    // The process id in the name keeps test programs running side by side from overwriting each
    // other's result.
    const std::filesystem::path found =
        std::filesystem::temp_directory_path() / ("editor_window_" + std::to_string(::getpid()));
    PROGRAM_RUN search = Start_Program(Find_Tool("xdotool"), {"xdotool", "search", "--name", name_pattern},
                                       {{"DISPLAY", display_}}, found.string());
    std::string window;
    // xdotool prints one window id a line; the first is taken when several match. The file is read
    // only after the process has ended, so the line is complete.
    if (Wait_Limited(search.Process, 10000ms) == 0) {
        std::ifstream in(found);
        std::getline(in, window);
    }
    std::filesystem::remove(found);
    return window;
}

bool EDITOR_DISPLAY::Wait_for_Window(const std::string& name_pattern, bool shown, std::chrono::milliseconds limit) const
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        // With shown true this succeeds once a window is found (false != true); with shown false,
        // once none is found (true != false).
        if (Find_Window(name_pattern).empty() != shown) {
            return true;
        }
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

namespace {

/// The screen has stayed unchanged this long: the program drawing it is done.
constexpr auto Screen_Rest = 300ms;

} // namespace

// Succeeds when the digest has held for Screen_Rest, without asking for any change first. A screen
// already at rest therefore passes after about 300 ms.
bool EDITOR_DISPLAY::Wait_for_Still(std::chrono::milliseconds limit) const
{
    const auto start = std::chrono::steady_clock::now();
    auto still_since = start;
    std::uint64_t last = Digest();
    while (std::chrono::steady_clock::now() - start < limit) {
        std::this_thread::sleep_for(30ms);
        const std::uint64_t digest = Digest();
        const auto now = std::chrono::steady_clock::now();
        if (digest != last) {
            last = digest;
            still_since = now;
        } else if (now - still_since >= Screen_Rest) {
            return true;
        }
    }
    return false;
}

// Takes screen coordinates, unlike the editor run's Click, which counts from the editor window's
// corner.
void EDITOR_DISPLAY::Click(int x, int y) const
{
    const std::uint64_t before = Digest();
    Xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "1"});
    Wait_for_Change(before);
}

// Waits for a picture other than before and then for it to rest. The digest must be taken before
// the input is sent, or a quick answer would already be part of it and go unnoticed.
bool EDITOR_DISPLAY::Wait_for_Change(std::uint64_t before, std::chrono::milliseconds limit) const
{
    constexpr auto Rest = Screen_Rest;
    const auto start = std::chrono::steady_clock::now();
    auto still_since = start;
    // Starting from before, not from a fresh digest, lets a change made ahead of this call count
    // at the first poll.
    std::uint64_t last = before;
    bool changed = false;
    while (std::chrono::steady_clock::now() - start < limit) {
        std::this_thread::sleep_for(30ms);
        const std::uint64_t digest = Digest();
        const auto now = std::chrono::steady_clock::now();
        if (digest != last) {
            // Stays set even if the picture later returns to its earlier state.
            changed = true;
            last = digest;
            still_since = now;
        } else if (changed && now - still_since >= Rest) {
            return true;
        }
    }
    return false;
}

bool EDITOR_RUN::Wait_for_Window()
{
    if (!Display->Wait_for_Window("^Position")) {
        return false;
    }
    // Window keeps the id that Click and Set_Field hand to xdotool, so this method has to succeed
    // before they are used. Passing 0 below makes any readable frame count as changed, leaving
    // only the rest to wait for.
    Window = Display->Find_Window("^Position");
    // The sheet is drawn after the window appears, once the position is loaded and calculated.
    return !Window.empty() && Wait_until_Idle(0);
}

namespace {

/// The state letter in a stat file of /proc: its third field, behind the name in brackets (S sleeping in a wait, R
/// running, Z ended and not yet waited for); 0 when there is no such file.
char Stat_State(const std::filesystem::path& stat_file)
{
    std::ifstream in(stat_file);
    std::string stat;
    std::getline(in, stat);
    // The name may itself contain brackets or spaces, so the last bracket is the one that closes
    // it. In "42 (a) b) S 1" the state is two characters behind that bracket.
    const std::size_t name_end = stat.rfind(')');
    return name_end != std::string::npos && name_end + 2 < stat.size() ? stat[name_end + 2] : '\0';
}

/// The state letter of a process, that of its main thread.
char Process_State(int process)
{
    return Stat_State("/proc/" + std::to_string(process) + "/stat");
}

} // namespace

bool EDITOR_RUN::Waiting() const
{
    if (Process_State(Run.Process) != 'S') {
        return false;
    }
    // The plate solves of coming combinations run on worker threads while the main thread waits for one of them:
    // the editor waits only when every thread of it does.
    std::error_code error;
    const std::filesystem::path tasks = "/proc/" + std::to_string(Run.Process) + "/task";
    for (const std::filesystem::directory_entry& task : std::filesystem::directory_iterator(tasks, error)) {
        // A thread that ended between the listing and the read gives 0 and is passed over.
        if (const char state = Stat_State(task.path() / "stat"); state != 'S' && state != '\0') {
            return false;
        }
    }
    return true;
}

bool EDITOR_RUN::Ended() const
{
    const char state = Process_State(Run.Process);
    // An ended child stays 'Z' until it is waited for. After Wait_for_End the id is -1, which has
    // no entry in /proc, so this remains true.
    return state == 'Z' || state == '\0';
}

// Returns true when the editor has slept and the screen has stood still for 300 ms after a change.
// An answer seen at 90 ms returns at about 390 ms. A click on nothing returns at about 1500 ms,
// since the rest has been counted from the start. Also true if the editor has ended, false if the
// limit runs out.
bool EDITOR_RUN::Wait_until_Idle(std::uint64_t before, std::chrono::milliseconds limit) const
{
    // A change that has not come within this while is not coming (a click on nothing).
    constexpr auto Change_Due = 1500ms;
    // The editor has waited, with the screen still, this long: what it was sent is answered.
    constexpr auto Rest = Screen_Rest;
    constexpr auto Poll = 30ms;
    const auto start = std::chrono::steady_clock::now();
    auto resting_since = start;
    std::uint64_t last = Display->Digest();
    bool changed = last != before;
    while (std::chrono::steady_clock::now() - start < limit && !Ended()) {
        std::this_thread::sleep_for(Poll);
        const auto now = std::chrono::steady_clock::now();
        const std::uint64_t digest = Display->Digest();
        changed = changed || digest != before || now - start >= Change_Due;
        // Both must hold: a still screen alone could mean a long calculation, and a sleeping
        // process alone could have drawing yet to show.
        if (digest != last || !Waiting()) {
            last = digest;
            resting_since = now;
        } else if (changed && now - resting_since >= Rest) {
            return true;
        }
    }
    return Ended(); // an editor that has ended has answered all it will
}

void EDITOR_RUN::Click(int x, int y) const
{
    const std::uint64_t before = Display->Digest();
    Display->Xdotool({"mousemove", "--window", Window, std::to_string(x), std::to_string(y), "click", "1"});
    Wait_until_Idle(before);
}

// The text goes to whichever window has the keyboard focus. At 40 ms a character, Xdotool's limit
// of 20 s leaves room for fewer than 500 characters.
void EDITOR_RUN::Type(const std::string& utf8_text) const
{
    const std::uint64_t before = Display->Digest();
    Display->Xdotool({"type", "--delay", "40", "--", utf8_text}); // "--": a text such as "-20" is no option
    Wait_until_Idle(before);
}

void EDITOR_RUN::Key(const std::string& key) const
{
    const std::uint64_t before = Display->Digest();
    Display->Xdotool({"key", key});
    Wait_until_Idle(before);
}

// Replaces a field's content: focus, click into it, go to the end, delete backwards, type, confirm
// with Return.
void EDITOR_RUN::Set_Field(int x, int y, const std::string& value) const
{
    // Without a window manager the keyboard stays with a closed tool's window until it is given back.
    Display->Xdotool({"windowfocus", "--sync", Window});
    Click(x, y);
    // Also the number of characters deleted, so a field may hold no more than 12; of a longer
    // content the beginning would remain in front of the new value.
    constexpr int Longest_Field = 12;
    Display->Xdotool({"key", "--repeat", std::to_string(Longest_Field), "End"});
    Display->Xdotool({"key", "--repeat", std::to_string(Longest_Field), "BackSpace"});
    Type(value);
    Key("Return");
}

int EDITOR_RUN::Wait_for_End(std::chrono::milliseconds limit)
{
    const int code = Wait_Limited(Run.Process, limit);
    // The id is given up because the process has been waited for and the system may reuse the
    // number.
    Run.Process = -1;
    return code;
}

// Returns at once, without waiting for the window; Wait_for_Window does that. The run keeps a
// pointer to display, which must outlive it.
EDITOR_RUN Start_Editor(const EDITOR_DISPLAY& display, const std::string& key, int file_id,
                        const std::map<std::string, std::string>& environment)
{
    std::map<std::string, std::string> with_display = environment;
    // Set after copying, so these two override entries of the same name from the caller.
    with_display["DISPLAY"] = display.Display();
    with_display["SDL_VIDEODRIVER"] = "x11";
    const std::string number = std::to_string(file_id);
    EDITOR_RUN editor;
    editor.Display = &display;
    editor.Run = Start_Program((test_support::Binary_Dir() / "stirnplatte").string(),
                               {"stirnplatte", key, "1", number, number}, with_display);
    return editor;
}
