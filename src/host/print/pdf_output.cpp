#include "host/print/pdf_output.h"

#include "host/print/page_painter.h"

#include "host/system/file_copy.h"

#include <cairo-pdf.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

namespace print {
namespace {

constexpr double PLOT_PAGE_MARGIN_CM = 1.5;
constexpr double PLOT_TITLE_PT = 9.0;
/// The start of a file read to tell a plot file by its first line.
constexpr size_t PLOT_FIRST_LINE_BYTES = 4096;

/// Permissions of a new PDF: those of the one it replaces, else read-write for the owner and readable for all.
constexpr mode_t New_PDF_Mode = 0644;
constexpr mode_t Permission_Bits = 07777;

/// The PDF's bytes go to a file descriptor; the first failed write is kept, and cairo is told of it.
struct PDF_SINK
{
    int Fd = -1;
    int Error = 0; ///< errno of the first failed write, 0 while all went well
};

cairo_status_t Write_to_Sink(void* closure, const unsigned char* data, unsigned int length)
{
    PDF_SINK& sink = *static_cast<PDF_SINK*>(closure);
    while (length > 0 && sink.Error == 0) {
        const ssize_t written = ::write(sink.Fd, data, length);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            sink.Error = written < 0 ? errno : EIO;
            break;
        }
        data += written;
        length -= static_cast<unsigned int>(written);
    }
    return sink.Error == 0 ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

mode_t Replacement_Mode(const std::string& target)
{
    struct stat status;
    return ::stat(target.c_str(), &status) == 0 ? (status.st_mode & Permission_Bits) : New_PDF_Mode;
}

/// Removes what writers of this PDF left behind when they were killed, the unique names and the older fixed one.
void Remove_Leftovers(const std::string& pdf_path)
{
    Remove_Stale_Beside_Files(pdf_path.c_str());
    const std::string old_part = pdf_path + ".part";
    const int fd = ::open(old_part.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd >= 0) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            ::unlink(old_part.c_str());
        }
        ::close(fd);
    }
}

/// Draws the pages of a PDF: 0 when all are drawn, else ECANCELED when stopped or the errno of what failed.
using PAGE_DRAWING = std::function<int(cairo_surface_t*, cairo_t*)>;

/// Draws pages into a PDF beside the target, checks every write and the sync; the file is left there, held, for the
/// caller to put in place. The result is 0, the code of `draw` when it failed (ECANCELED when it was stopped), else
/// the errno of the failure (EIO when unknown); on any failure nothing is left beside the target.
int Draw_Pages_Beside(const std::string& named_path, double width, double height, const PAGE_DRAWING& draw,
                      FINISHED_PDF& finished)
{
    // Through a symbolic link the PDF it names is replaced; a PDF marked read-only is not.
    const std::string pdf_path = Replacement_Target(named_path);
    if (Is_Write_Protected(pdf_path)) {
        return EROFS;
    }
    Remove_Leftovers(pdf_path);
    std::string temporary;
    PDF_SINK sink;
    sink.Fd = Create_Locked_File_Beside(pdf_path.c_str(), temporary);
    if (sink.Fd < 0) {
        return errno != 0 ? errno : EIO;
    }
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(Write_to_Sink, &sink, width, height);
    bool drawn = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    int draw_error = 0;
    if (drawn) {
        cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "stirnplatte");
        cairo_t* cr = cairo_create(surface);
        draw_error = draw(surface, cr);
        cairo_destroy(cr);
        cairo_surface_finish(surface);
        drawn = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    }
    cairo_surface_destroy(surface);
    int error = draw_error != 0 ? draw_error : sink.Error;
    if (error == 0 && !drawn) {
        error = EIO;
    }
    if (error == 0 && (::fchmod(sink.Fd, Replacement_Mode(pdf_path)) != 0 || ::fsync(sink.Fd) != 0)) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(temporary.c_str());
        ::close(sink.Fd);
        return error;
    }
    finished = FINISHED_PDF{temporary, pdf_path, sink.Fd};
    return 0;
}

/// Draws pages into a PDF beside the target and puts it in the target's place. An old PDF stays as it was on any
/// failure; the result is 0, else the errno of the failure.
int Write_Pages(const std::string& named_path, double width, double height,
                const std::function<void(cairo_surface_t*, cairo_t*)>& draw)
{
    FINISHED_PDF finished;
    const int error = Draw_Pages_Beside(
        named_path, width, height,
        [&](cairo_surface_t* surface, cairo_t* cr) {
            draw(surface, cr);
            return 0;
        },
        finished);
    return error != 0 ? error : Place_Finished_PDF(finished);
}

void Add_Outline(cairo_surface_t* surface, const std::vector<BOOKMARK>& bookmarks)
{
    std::vector<int> parents = {CAIRO_PDF_OUTLINE_ROOT};
    for (const BOOKMARK& bookmark : bookmarks) {
        const size_t depth = std::min(size_t(std::max(0, bookmark.Depth)), parents.size() - 1);
        parents.resize(depth + 1);
        char link[96];
        std::snprintf(link, sizeof link, "page=%d pos=[%.1f %.1f]", bookmark.Page + 1, TEXT_LEFT_PT, bookmark.Y);
        const int id = cairo_pdf_surface_add_outline(surface, parents.back(), bookmark.Title.c_str(), link,
                                                     cairo_pdf_outline_flags_t(0));
        parents.push_back(id);
    }
}

PDF_RESULT Cannot_Write(const std::string& pdf_path, int error)
{
    return {PDF_STATUS::Cannot_Write, 0, 0,
            "Die PDF-Datei kann nicht geschrieben werden: " + pdf_path + Write_Failure_Text(error) +
                "; eine vorhandene PDF-Datei bleibt unverändert."};
}

/// The list could not be read (to its end), or read again gave other pages: it changed while it was set.
PDF_RESULT Cannot_Read(const std::string& list_path, bool changed = false)
{
    const std::string named = list_path.empty() ? "" : ": " + list_path;
    const std::string cause = changed ? "Die Druckliste hat sich w\x84hrend des Setzens ge\x84ndert" + named
                                      : "Die Druckliste kann nicht gelesen werden" + named;
    return {PDF_STATUS::Cannot_Read, 0, 0, cause + "; eine vorhandene PDF-Datei bleibt unver\x84ndert."};
}

/// Closes a file descriptor at the end of its scope.
struct FD_GUARD
{
    explicit FD_GUARD(int fd) : Fd(fd) {}
    const int Fd;
    FD_GUARD(const FD_GUARD&) = delete;
    FD_GUARD& operator=(const FD_GUARD&) = delete;
    ~FD_GUARD()
    {
        if (Fd >= 0) {
            ::close(Fd);
        }
    }
};

/// Up to `size` bytes of the file into `buffer`: how many, 0 at its end, -1 when it cannot be read.
long Read_Some(int fd, char* buffer, size_t size)
{
    for (;;) {
        const ssize_t got = ::read(fd, buffer, size);
        if (got >= 0 || errno != EINTR) {
            return long(got);
        }
    }
}

/// The rest of the file; nothing when it cannot be read.
std::optional<std::string> Read_All(int fd)
{
    std::string bytes;
    char buffer[64 * 1024];
    for (long got = Read_Some(fd, buffer, sizeof buffer); got != 0; got = Read_Some(fd, buffer, sizeof buffer)) {
        if (got < 0) {
            return std::nullopt;
        }
        bytes.append(buffer, size_t(got));
    }
    return bytes;
}

/// The bytes of a list from its start, each time it is asked for them.
using SOURCE_OPENER = std::function<BYTE_SOURCE()>;

/// Reads the list from `open` and sets its pages; `take_page` gets each page as soon as it is set. The result of
/// the reading, with the number of pages and the outline in `pages` and `bookmarks` unless it was stopped.
LIST_STREAM_RESULT Set_Pages(const SOURCE_OPENER& open, PangoContext* context, const PAGE_SINK& take_page,
                             const STOP_QUESTION& stop, int& pages, std::vector<BOOKMARK>* bookmarks)
{
    PAGE_SETTER setter(context, take_page);
    const LIST_STREAM_RESULT read =
        Read_List_Blocks(open(), [&](LIST_DOCUMENT& blocks) { return setter.Set(blocks, stop); });
    if (read.Stopped) {
        return read; // the last page is neither handed on nor asked about
    }
    pages = setter.Finish();
    if (bookmarks) {
        *bookmarks = setter.Bookmarks();
    }
    return read;
}

/// Typesets a list in two passes, so that no more than one page of it is held: the first counts its pages for
/// the footer "Seite N von M", the second sets them again and draws each page as soon as it is set. `list_path`
/// names the list in a message, empty when it is in memory.
PDF_RESULT Typeset_List(const SOURCE_OPENER& open, const std::string& list_path, const std::string& pdf_path,
                        FINISHED_PDF& finished, const STOP_QUESTION& stop)
{
    const auto context = Make_Print_Context();
    int page_count = 0;
    const LIST_STREAM_RESULT counted = Set_Pages(
        open, context.get(), [](PAGE&, int) { return true; }, stop, page_count, nullptr);
    if (counted.Read_Failed) {
        return Cannot_Read(list_path);
    }
    if (counted.Status == LIST_READ_STATUS::Not_A_List) {
        return {PDF_STATUS::Not_A_List, 0, 0, "Die Datei ist keine Druckliste."};
    }
    if (counted.Stopped) {
        return {PDF_STATUS::Stopped, 0, 0, ""};
    }
    bool list_changed = false;
    const auto draw = [&](cairo_surface_t* surface, cairo_t* cr) {
        bool stopped = false;
        const auto draw_page = [&](PAGE& page, int number) {
            stopped = stop && stop();
            if (!stopped) {
                Draw_Page(cr, page, number, page_count);
                cairo_show_page(cr);
            }
            return !stopped;
        };
        int drawn = 0;
        std::vector<BOOKMARK> bookmarks;
        const LIST_STREAM_RESULT read = Set_Pages(open, context.get(), draw_page, stop, drawn, &bookmarks);
        if (stopped || read.Stopped) {
            return ECANCELED;
        }
        // The same bytes set the same pages: anything else is a list that changed or could not be read again.
        list_changed =
            read.Read_Failed || drawn != page_count || read.Gaps != counted.Gaps || read.Status != counted.Status;
        if (list_changed) {
            return EIO;
        }
        Add_Outline(surface, bookmarks);
        return 0;
    };
    const int error = Draw_Pages_Beside(pdf_path, PAGE_WIDTH_PT, PAGE_HEIGHT_PT, draw, finished);
    if (error == ECANCELED) {
        return {PDF_STATUS::Stopped, 0, 0, ""};
    }
    if (list_changed) {
        return Cannot_Read(list_path, true);
    }
    if (error != 0) {
        return Cannot_Write(pdf_path, error);
    }
    const int gaps = counted.Gaps;
    PDF_RESULT result{gaps > 0 ? PDF_STATUS::Ok_With_Gaps : PDF_STATUS::Ok, page_count, gaps, ""};
    if (gaps > 0) {
        result.Message = "Die Druckliste ist besch\x84"
                         "digt: " +
                         std::to_string(gaps) + " unlesbare Stelle(n) sind im PDF markiert.";
    }
    return result;
}

/// Puts a typeset PDF in its place; a result that is not a PDF passes unchanged.
PDF_RESULT Place_Typeset_PDF(const PDF_RESULT& result, const std::string& pdf_path, FINISHED_PDF& finished)
{
    if (result.Status != PDF_STATUS::Ok && result.Status != PDF_STATUS::Ok_With_Gaps) {
        return result;
    }
    const int error = Place_Finished_PDF(finished);
    return error != 0 ? Cannot_Write(pdf_path, error) : result;
}

/// An open file as the typesetter reads it: a regular file piece by piece (and twice), anything else (a pipe) whole.
struct LIST_FILE
{
    int Fd = -1;
    bool Regular = false;
    std::optional<std::string> Bytes; ///< what is not a regular file, read whole; nothing when it could not be read
};

/// False when the file cannot be opened or read.
bool Open_List_File(const FD_GUARD& guard, LIST_FILE& file)
{
    file.Fd = guard.Fd;
    struct stat status;
    if (file.Fd < 0 || ::fstat(file.Fd, &status) != 0) {
        return false;
    }
    file.Regular = S_ISREG(status.st_mode);
    if (!file.Regular) {
        file.Bytes = Read_All(file.Fd);
        return file.Bytes.has_value();
    }
    return true;
}

/// A regular file's list, read from its start for each pass through one descriptor: a list replaced meanwhile
/// (written beside and renamed) is still read whole.
PDF_RESULT Typeset_Regular_File(int fd, const std::string& list_path, const std::string& pdf_path,
                                FINISHED_PDF& finished, const STOP_QUESTION& stop)
{
    const SOURCE_OPENER open = [fd] {
        const bool rewound = ::lseek(fd, 0, SEEK_SET) == 0;
        return BYTE_SOURCE(
            [fd, rewound](char* buffer, size_t size) -> long { return rewound ? Read_Some(fd, buffer, size) : -1; });
    };
    return Typeset_List(open, list_path, pdf_path, finished, stop);
}

} // namespace

PDF_RESULT Finish_List_PDF(std::string_view list_bytes, const std::string& pdf_path, FINISHED_PDF& finished,
                           const STOP_QUESTION& stop)
{
    const SOURCE_OPENER open = [list_bytes] {
        return BYTE_SOURCE([list_bytes, at = size_t(0)](char* buffer, size_t size) mutable {
            const size_t n = std::min(size, list_bytes.size() - at);
            std::memcpy(buffer, list_bytes.data() + at, n);
            at += n;
            return long(n);
        });
    };
    return Typeset_List(open, "", pdf_path, finished, stop);
}

PDF_RESULT Finish_List_File_PDF(const std::string& list_path, const std::string& pdf_path, FINISHED_PDF& finished,
                                const STOP_QUESTION& stop)
{
    const FD_GUARD guard{::open(list_path.c_str(), O_RDONLY | O_CLOEXEC)};
    LIST_FILE file;
    if (!Open_List_File(guard, file)) {
        return Cannot_Read(list_path);
    }
    // A pipe cannot be read twice: it was read whole, as a list in memory.
    return file.Regular ? Typeset_Regular_File(file.Fd, list_path, pdf_path, finished, stop)
                        : Finish_List_PDF(*file.Bytes, pdf_path, finished, stop);
}

PDF_RESULT Write_List_PDF(std::string_view list_bytes, const std::string& pdf_path)
{
    FINISHED_PDF finished;
    return Place_Typeset_PDF(Finish_List_PDF(list_bytes, pdf_path, finished, nullptr), pdf_path, finished);
}

PDF_RESULT Write_List_File_PDF(const std::string& list_path, const std::string& pdf_path)
{
    FINISHED_PDF finished;
    return Place_Typeset_PDF(Finish_List_File_PDF(list_path, pdf_path, finished, nullptr), pdf_path, finished);
}

PDF_RESULT Write_Plot_PDF(std::string_view plot_bytes, const std::string& pdf_path)
{
    const PLOT_READ_RESULT read = Read_Plot_File(plot_bytes);
    if (read.Status == PLOT_READ_STATUS::Not_A_Plot) {
        return {PDF_STATUS::Not_A_List, 0, 0, "Die Datei ist keine Plotdatei."};
    }
    const PLOT_DRAWING& drawing = read.Drawing;
    const double margin = PLOT_PAGE_MARGIN_CM * POINTS_PER_CM;
    const double paper_w = std::max(1.0, std::isfinite(drawing.Paper_Width_cm) ? drawing.Paper_Width_cm : 1.0);
    const double paper_h = std::max(1.0, std::isfinite(drawing.Paper_Height_cm) ? drawing.Paper_Height_cm : 1.0);
    // An A4 page in the orientation of the drawing; larger drawings are scaled down to fit.
    const bool landscape = paper_w > paper_h;
    const double page_w = landscape ? PAGE_HEIGHT_PT : PAGE_WIDTH_PT;
    const double page_h = landscape ? PAGE_WIDTH_PT : PAGE_HEIGHT_PT;
    const double title_room = 2 * PLOT_TITLE_PT;
    const double zoom = std::min({1.0, (page_w - 2 * margin) / (paper_w * POINTS_PER_CM),
                                  (page_h - 2 * margin - title_room) / (paper_h * POINTS_PER_CM)});
    const int error = Write_Pages(pdf_path, page_w, page_h, [&](cairo_surface_t*, cairo_t* cr) {
        const auto context = Make_Print_Context();
        const LAYOUT_PTR title = Make_Text_Layout(context.get(), drawing.Title, PLOT_TITLE_PT, true);
        cairo_move_to(cr, margin, margin);
        pango_cairo_show_layout(cr, title.get());
        const double top = margin + title_room;
        Draw_Plot(cr, drawing, margin, top + paper_h * POINTS_PER_CM * zoom, zoom);
        if (read.Status == PLOT_READ_STATUS::Damaged) {
            const std::string note = "Plotdatei ab Zeile " + std::to_string(read.Bad_Line) + " unlesbar";
            const LAYOUT_PTR layout = Make_Text_Layout(context.get(), "╬{C 1 190 25 25}" + note, PLOT_TITLE_PT, true);
            cairo_move_to(cr, margin, page_h - margin);
            pango_cairo_show_layout(cr, layout.get());
        }
        cairo_show_page(cr);
    });
    if (error != 0) {
        return Cannot_Write(pdf_path, error);
    }
    if (read.Status == PLOT_READ_STATUS::Damaged) {
        return {PDF_STATUS::Ok_With_Gaps, 1, 1,
                "Die Plotdatei ist ab Zeile " + std::to_string(read.Bad_Line) + " unlesbar; der Rest fehlt im PDF."};
    }
    return {PDF_STATUS::Ok, 1, 0, ""};
}

PDF_RESULT Write_PDF(std::string_view bytes, const std::string& pdf_path)
{
    return Is_Plot_File(bytes) ? Write_Plot_PDF(bytes, pdf_path) : Write_List_PDF(bytes, pdf_path);
}

PDF_RESULT Write_File_PDF(const std::string& path, const std::string& pdf_path)
{
    const FD_GUARD guard{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    LIST_FILE file;
    if (!Open_List_File(guard, file)) {
        return Cannot_Read(path);
    }
    if (!file.Regular) {
        return Write_PDF(*file.Bytes, pdf_path);
    }
    // Told by its first line, read without moving the file's position; a plot file is read whole.
    char first[PLOT_FIRST_LINE_BYTES];
    const ssize_t got = ::pread(file.Fd, first, sizeof first, 0);
    if (got < 0) {
        return Cannot_Read(path);
    }
    if (Is_Plot_File(std::string_view(first, size_t(got)))) {
        const std::optional<std::string> bytes = Read_All(file.Fd);
        return bytes ? Write_Plot_PDF(*bytes, pdf_path) : Cannot_Read(path);
    }
    FINISHED_PDF finished;
    return Place_Typeset_PDF(Typeset_Regular_File(file.Fd, path, pdf_path, finished, nullptr), pdf_path, finished);
}

int Place_Finished_PDF(FINISHED_PDF& finished)
{
    if (finished.Fd < 0) {
        return EINVAL;
    }
    // Renamed while still locked, so that no other writer takes it for a leftover.
    const int error = std::rename(finished.Written_Path.c_str(), finished.Target_Path.c_str()) == 0 ? 0 : errno;
    if (error != 0) {
        ::unlink(finished.Written_Path.c_str());
    }
    ::close(finished.Fd);
    finished = FINISHED_PDF{};
    return error;
}

void Drop_Finished_PDF(FINISHED_PDF& finished)
{
    if (finished.Fd < 0) {
        return;
    }
    ::unlink(finished.Written_Path.c_str());
    ::close(finished.Fd);
    finished = FINISHED_PDF{};
}

} // namespace print

/// Cairo compresses every stream of a PDF with zlib at zlib's default level (6): on the contour pages of a fine plate
/// mesh that took a fifth of a report's typesetting. This definition takes the place of zlib's entry for the whole
/// program and starts a stream that asks for the default level at level 1 instead (the PDFs of the six examples are
/// about a fifth larger; what they draw is the same); a stream that names its level keeps it. zlib's own
/// deflateInit_ does the same with the level it is given.
extern "C" int deflateInit_(z_streamp stream, int level, const char* version, int stream_size)
{
    constexpr int Window_Bits = MAX_WBITS, Memory_Level = 8; // zlib's defaults of deflateInit
    return deflateInit2_(stream, level == Z_DEFAULT_COMPRESSION ? Z_BEST_SPEED : level, Z_DEFLATED, Window_Bits,
                         Memory_Level, Z_DEFAULT_STRATEGY, version, stream_size);
}
