// listview: shows an output list or a plot file, or writes it as PDF.
//
//   listview FILE             shows it in a window
//   listview FILE --pdf OUT
//
// Exit codes: 0 written or shown; 1 wrong arguments or no window available;
// 2 the file cannot be read or is neither a list nor a plot file;
// 3 written, but the file is damaged (the gaps are marked in the PDF);
// 4 the PDF cannot be written.

#include "host/print/pdf_output.h"
#include "host/screen/screen.h"
#include "host/sheets/prop_sheet.h"
#include "host/system/code_page.h"
#include "host/viewer/quick_view.h"

#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

enum EXIT_CODE
{
    Exit_Written = 0,
    Exit_Usage = 1,
    Exit_Unreadable = 2,
    Exit_Damaged = 3,
    Exit_Cannot_Write = 4,
};

/// A message of the program (code page 850) on the console (UTF-8).
void Tell(const std::string& message)
{
    std::fprintf(stderr, "listview: %s\n", Convert_CP850_to_UTF8(message).c_str());
}

/// True when the file opens and its first byte (if any) can be read: a long list is never read whole here.
bool Can_Be_Read(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    char first = 0;
    const bool read = ::read(fd, &first, 1) >= 0;
    ::close(fd);
    return read;
}

/// The viewer window; without a display the user learns how to get a PDF instead.
int Show_in_Window(const std::string& input)
{
    if (!Init_Grafik_Mode()) {
        Tell(std::string(Screen_Open_Error()) + " Mit --pdf AUSGABE.pdf wird ein PDF geschrieben.");
        return Exit_Usage;
    }
    Init_Prop_Sheets();
    NVOSetFrameTitle("listview");
    const int shown = Quick_OLI_View("listview", input.c_str());
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    return shown ? Exit_Written : Exit_Unreadable;
}

} // namespace

int main(int argc, char** argv)
{
    std::string input;
    std::string pdf;
    bool want_pdf = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--pdf" && i + 1 < argc) {
            want_pdf = true;
            pdf = argv[++i];
        } else if (input.empty() && !argument.starts_with("--")) {
            input = argv[i];
        } else {
            input.clear();
            break;
        }
    }
    if (input.empty()) {
        Tell("Aufruf: listview DATEI [--pdf AUSGABE.pdf]");
        return Exit_Usage;
    }
    if (!want_pdf) {
        if (!Can_Be_Read(input)) {
            Tell("Die Datei kann nicht gelesen werden: " + input);
            return Exit_Unreadable;
        }
        return Show_in_Window(input);
    }
    // A list is read piece by piece, never whole: a long one would not fit in memory.
    const print::PDF_RESULT result = print::Write_File_PDF(input, pdf);
    switch (result.Status) {
    case print::PDF_STATUS::Ok:
        return Exit_Written;
    case print::PDF_STATUS::Ok_With_Gaps:
        Tell(input + ": " + result.Message);
        return Exit_Damaged;
    case print::PDF_STATUS::Not_A_List:
        Tell(input + ": " + result.Message);
        return Exit_Unreadable;
    case print::PDF_STATUS::Cannot_Read:
        Tell(result.Message);
        return Exit_Unreadable;
    case print::PDF_STATUS::Cannot_Write:
    case print::PDF_STATUS::Stopped: // nobody asks this one to stop
        Tell(result.Message);
        return Exit_Cannot_Write;
    }
    return Exit_Cannot_Write;
}
