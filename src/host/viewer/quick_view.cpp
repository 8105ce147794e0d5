/*
 * Tells from a file's first line whether it is a plot or a list, then runs the page viewer on it,
 * or writes it as a PDF under the same base name. Both viewer branches fill a VIEWER_DOCUMENT
 * whose callbacks refer to locals of the function that runs the viewer, so those locals must live
 * until Run_Page_Viewer returns. The viewer's print callback and Quick_OLI_Print share
 * Write_List_PDF_Beside: the callback hands the message back to the viewer, the other shows it in
 * a box. Failures to open a file for viewing end in a message box and the answer 0.
 */
#include "host/viewer/quick_view.h"

#include "host/print/list_reader.h"
#include "host/print/page_layout.h"
#include "host/print/page_painter.h"
#include "host/print/paged_list.h"
#include "host/print/pdf_output.h"
#include "host/print/plot_file.h"
#include "host/print/styled_text.h"
#include "host/screen/screen.h"
#include "host/sheets/message_box.h"
#include "host/sheets/page_viewer.h"
#include "host/system/code_page.h"
#include "host/system/file_copy.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

namespace {

/// A plot file is drawn on one page with this margin and the drawing's title above it.
constexpr double Plot_Margin_pt = 1.5 * print::POINTS_PER_CM;

void Tell(const std::string& title, const std::string& line)
{
    Init_Message();
    Set_Message_Title(title.c_str());
    Fill_Message(line.c_str());
    Draw_Message();
}

/// The list is indexed in one pass and its pages are set as they are shown: a long list is never held whole.
int Show_List(const std::string& title, const std::string& path)
{
    std::unique_ptr<print::PAGED_LIST> list;
    switch (print::PAGED_LIST::Open(path, list)) {
    case print::PAGED_LIST_STATUS::Ok:
        break;
    case print::PAGED_LIST_STATUS::Not_A_List:
        Tell("Druckliste", "Die Datei ist keine Druckliste: " + path);
        return 0;
    case print::PAGED_LIST_STATUS::Cannot_Read:
        Tell("Druckliste", "Die Druckliste kann nicht gelesen werden: " + path);
        return 0;
    }
    VIEWER_DOCUMENT document;
    document.Title = title;
    document.Page_Count = list->Page_Count();
    document.Page_Width_pt = print::PAGE_WIDTH_PT;
    document.Page_Height_pt = print::PAGE_HEIGHT_PT;
    // Captures the local unique_ptr by reference; this holds only because the viewer runs to its
    // end inside this function. A document kept beyond the return would draw from a dead list.
    document.Draw_Page = [&list](cairo_t* cr, int page) { list->Draw(cr, page); };
    for (const print::BOOKMARK& bookmark : list->Bookmarks()) {
        document.Bookmarks.push_back(
            {bookmark.Depth, Convert_UTF8_to_CP850(bookmark.Title), bookmark.Page, bookmark.Y});
    }
    // The flag is dropped here, since the returned message already tells the user how the writing
    // went.
    document.Print = [&path] {
        bool written = false;
        return Write_List_PDF_Beside(path, &written);
    };
    return Run_Page_Viewer(document);
}

int Show_Plot(const std::string& title, std::string_view bytes, const std::string& path)
{
    const print::PLOT_READ_RESULT read = print::Read_Plot_File(bytes);
    if (read.Status == print::PLOT_READ_STATUS::Not_A_Plot) {
        Tell("Plotdatei", "Die Datei ist keine Plotdatei: " + path);
        return 0;
    }
    // Refers into `read`, which therefore has to stay alive as long as the viewer draws.
    const print::PLOT_DRAWING& drawing = read.Drawing;
    // Keeps the page size finite and positive: an infinite or NaN size becomes 1 cm, -3 or 0.2 is
    // raised to 1 cm, and 29.7 stays as it is.
    const auto finite_or_one = [](double cm) { return std::isfinite(cm) ? std::max(1.0, cm) : 1.0; };
    const double width = finite_or_one(drawing.Paper_Width_cm) * print::POINTS_PER_CM;
    const double height = finite_or_one(drawing.Paper_Height_cm) * print::POINTS_PER_CM;
    VIEWER_DOCUMENT document;
    document.Title = title;
    document.Page_Count = 1;
    // The margin counts on both sides, so paper 10 cm wide gives a page 13 cm wide.
    document.Page_Width_pt = width + 2 * Plot_Margin_pt;
    document.Page_Height_pt = height + 2 * Plot_Margin_pt;
    document.Draw_Page = [&drawing, height](cairo_t* cr, int) {
        // The point handed over is the lower left corner of the paper, because y grows downwards
        // in cairo's default coordinates: the top margin plus the paper's height.
        print::Draw_Plot(cr, drawing, Plot_Margin_pt, Plot_Margin_pt + height, 1.0);
    };
    document.Print = [&path] {
        bool written = false;
        return Write_List_PDF_Beside(path, &written);
    };
    return Run_Page_Viewer(document);
}

/// The first line of a file (without its end), cut at a length no banner reaches; nothing when it cannot be read.
std::optional<std::string> Read_First_Line(const std::string& path)
{
    constexpr std::streamsize Longest_Looked_At = 4096;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::string line(Longest_Looked_At, '\0');
    // Stores at most 4095 bytes and a closing zero. The resize below then cuts at the first zero
    // byte, which is also where a binary file's "line" ends.
    file.getline(line.data(), Longest_Looked_At);
    line.resize(std::strlen(line.c_str()));
    // Only bad() counts as a failure: getline also sets the fail bit for an overlong line and for
    // an empty file, and both must still give a result (the cut line, or an empty string).
    if (file.bad()) {
        return std::nullopt;
    }
    return line;
}

} // namespace

std::string Viewer_Window_Title(const char* component_key, const std::string& path, std::string_view bytes)
{
    const std::string name = std::filesystem::path(path).filename().string();
    // The key of a position is its path prefix; the title names its last part, not the folders.
    const std::string key_name = component_key ? std::filesystem::path(component_key).filename().string() : "";
    // A null key, or one ending in a slash, has no last part, so the separator is dropped with it.
    // The key "jobs/A12" gives the prefix "A12 - ".
    const std::string key = key_name.empty() ? std::string() : key_name + " - ";
    // For a list the first line is enough as `bytes`, since the drawing's title is read only past
    // this test; a plot needs the whole file.
    if (!print::Is_Plot_File(bytes)) {
        return key + "Druckliste " + name;
    }
    // A plan names its drawing (the position and its title) and then the file.
    const std::string& drawing = print::Read_Plot_File(bytes).Drawing.Title;
    // A drawing titled "Decke" in p.plt gives "Plan Decke (p.plt)"; without a title it is "Plan
    // p.plt".
    return key + "Plan " + (drawing.empty() ? name : drawing + " (" + name + ")");
}

std::string PDF_Path_for_List(const std::string& list_path)
{
    // Only the last extension is replaced: "out/a.b.lst" becomes "out/a.b.pdf", and a name without
    // an extension gets ".pdf" appended.
    std::filesystem::path path(list_path);
    path.replace_extension(".pdf");
    return path.string();
}

// `written` must not be null. It is cleared before the work starts, so the failing ways out need
// not touch it.
std::string Write_List_PDF_Beside(const std::string& list_path, bool* written)
{
    *written = false;
    const std::string pdf = PDF_Path_for_List(list_path);
    const print::PDF_RESULT result = print::Write_File_PDF(list_path, pdf);
    switch (result.Status) {
    case print::PDF_STATUS::Ok:
        *written = true;
        return "Das PDF wurde geschrieben: " + pdf;
    case print::PDF_STATUS::Ok_With_Gaps:
        *written = true;
        return "Das PDF wurde geschrieben: " + pdf + " (" + result.Message + ")";
    // The failures are listed instead of caught by a default, so a compiler's switch warning can
    // point out a status added later. They share the result's own message as the answer.
    case print::PDF_STATUS::Not_A_List:
    case print::PDF_STATUS::Cannot_Write:
    case print::PDF_STATUS::Cannot_Read:
    case print::PDF_STATUS::Stopped:
        break;
    }
    return result.Message;
}

int Quick_OLI_View(const char* component_key, const char* list_path)
{
    const std::string path = list_path ? list_path : "";
    // Tested before the file is touched, since both kinds of file end in the page viewer, which
    // needs the screen.
    if (!Grafik_Mode_Active()) {
        Tell("Druckliste", "Ohne Bildschirm kann die Druckliste nicht angezeigt werden: " + path);
        return 0;
    }
    // A plot file is told by its first line and read whole; a list is read piece by piece.
    const std::optional<std::string> first_line = Read_First_Line(path);
    if (!first_line) {
        Tell("Druckliste", "Die Druckliste kann nicht gelesen werden: " + path);
        return 0;
    }
    if (!print::Is_Plot_File(*first_line)) {
        return Show_List(Viewer_Window_Title(component_key, path, *first_line), path);
    }
    // The second read can fail although the first line was readable, hence its own check and
    // message.
    const std::optional<std::string> bytes = Read_Whole_File(path);
    if (!bytes) {
        Tell("Plotdatei", "Die Plotdatei kann nicht gelesen werden: " + path);
        return 0;
    }
    return Show_Plot(Viewer_Window_Title(component_key, path, *bytes), *bytes, path);
}

int Quick_OLI_Print(const char* /*component_key*/, const char* list_path)
{
    bool written = false;
    const std::string said = Write_List_PDF_Beside(list_path ? list_path : "", &written);
    Tell("PDF", said);
    return written ? 1 : 0;
}
