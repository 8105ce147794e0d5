// Blattbox: the desktop's plan viewer as this program folder ships it. It shows the newest plot file of a
// component, KEY + "NNNN.SPF", in the report viewer of the same folder and ends when the viewer is closed.
//
//   Blattbox KEY [EXTRA]
//
// Exit codes: 0 shown; 1 no key; 2 no plot file of the key; 3 the viewer could not be started.

#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <system_error>

namespace {

namespace fs = std::filesystem;

enum EXIT_CODE : int
{
    Exit_Shown = 0,
    Exit_Usage = 1,
    Exit_No_Plot = 2,
    Exit_No_Viewer = 3,
};

/// The plot files of a key are the key followed by four digits and ".SPF" (any case).
bool Is_Plot_of_Key(const std::string& name, const std::string& key_name)
{
    constexpr std::size_t Digits = 4;
    constexpr std::string_view Extension = ".spf";
    if (name.size() != key_name.size() + Digits + Extension.size() || !name.starts_with(key_name)) {
        return false;
    }
    for (std::size_t i = 0; i < Digits; ++i) {
        if (name[key_name.size() + i] < '0' || name[key_name.size() + i] > '9') {
            return false;
        }
    }
    const std::string tail = name.substr(key_name.size() + Digits);
    for (std::size_t i = 0; i < Extension.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(tail[i])) != Extension[i]) {
            return false;
        }
    }
    return true;
}

fs::path Newest_Plot(const fs::path& key)
{
    const fs::path folder = key.has_parent_path() ? key.parent_path() : fs::path(".");
    const std::string key_name = key.filename().string();
    fs::path newest;
    fs::file_time_type newest_time{};
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file(error) || !Is_Plot_of_Key(name, key_name)) {
            continue;
        }
        const fs::file_time_type time = entry.last_write_time(error);
        if (newest.empty() || time > newest_time) {
            newest = entry.path();
            newest_time = time;
        }
    }
    return newest;
}

fs::path Viewer(const char* program)
{
    const char* exec = std::getenv("EXEC");
    const fs::path folder = exec != nullptr ? fs::path(exec) : fs::path(program).parent_path();
    return folder / "listview";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "Aufruf: Blattbox SCHLÜSSEL\n";
        return Exit_Usage;
    }
    const fs::path plot = Newest_Plot(argv[1]);
    if (plot.empty()) {
        std::cerr << "Blattbox: keine Plandatei zu " << argv[1] << "\n";
        return Exit_No_Plot;
    }
    const std::string viewer = Viewer(argv[0]).string();
    const std::string file = plot.string();
    char* const arguments[] = {const_cast<char*>(viewer.c_str()), const_cast<char*>(file.c_str()), nullptr};
    ::execv(viewer.c_str(), arguments);
    std::cerr << "Blattbox: der Betrachter fehlt: " << viewer << "\n";
    return Exit_No_Viewer;
}
