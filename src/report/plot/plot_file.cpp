// Plot file state, opening and closing, attribute setters and the checked record writer.

#include "report/plot/plot_file.h"
#include "base/index_sort.h"
#include "base/messages.h"
#include "base/text_format.h"
#include "geometry/point_transforms.h"
#include "report/plot/plot_writer.h"

#include <algorithm>
#include <array>
#include <cstdarg>

// Keeps the one current plot file and the attributes that the entity writers read, and carries a
// picture from opening to closing. Opening stores the stream and scale, lets a header writer put
// out the tables and then resets the attributes; records follow through Write_Plot_Record or
// Write_Plot_Text until Close_Plot_File ends the file. The setters for pen, filling, line type and
// font only change variables, which take effect when the next entity is written. A failed write
// does not stop the drawing: it sets a flag that the closing call turns into its result.
FILE* Cur_Plot_File = nullptr;
double Plot_Scale = 0.0;
// The upper limits of pens and fillings and the sizes of the header tables are computed from this,
// so it must not change between the header and the last entity.
int Plot_Colour_Count = Plot_Colour_Count_Fixed;
int Plot_Point_Number = 1;
int Plot_Entity_Number = 1;
int Plot_Pen = 0;
int Plot_Filling = 0;
int Plot_Line_Type = 0;
int Plot_Font = 0;

namespace {

/// Set by the first failed write into the current plot file; cleared by Open_Plot_File.
bool Plot_Write_Failed = false;

void Report_Plot_Write_Error()
{
    Report_Error_in_Current_Mode("Die Plotdatei konnte nicht vollständig geschrieben werden (Datenträger voll "
                                 "oder nicht beschreibbar)");
}

/// Remembers a failure of the current plot file and reports the first one.
void Note_Plot_Write_Failure()
{
    // The flag is tested before it is set, so a full disk that makes hundreds of records fail
    // still gives a single message.
    if (!Plot_Write_Failed)
        Report_Plot_Write_Error();
    Plot_Write_Failed = true;
}

struct EXTENT
{
    // Turned_Extent fills these by position, so changing their order here means changing its
    // return statement too.
    double x_min, y_min, x_max, y_max;
};

/// The extent of the window's four corners after turning them by the angle into the local frame.
EXTENT Turned_Extent(double x1, double y1, double x2, double y2, double angle)
{
    // Index by index the arrays hold (x1, y1), (x2, y1), (x1, y2) and (x2, y2). All four corners
    // are needed because after turning any of them can be the outermost: a window of 2 by 1 turned
    // by a right angle measures 1 by 2.
    std::array<double, 4> tx = {x1, x2, x1, x2};
    std::array<double, 4> ty = {y1, y1, y2, y2};
    Transform_Points_to_Local(tx, ty, 0.0, 0.0, angle, 1.0);
    constexpr int Smallest = 0, Largest = 1;
    const int n = static_cast<int>(tx.size());
    return {tx[Find_Extreme_Index(n, tx.data(), Smallest)], ty[Find_Extreme_Index(n, ty.data(), Smallest)],
            tx[Find_Extreme_Index(n, tx.data(), Largest)], ty[Find_Extreme_Index(n, ty.data(), Largest)]};
}

// The variadic opening functions cannot hand on their "..." themselves, so both pass a va_list
// here and differ only in the header writer.
int Open_with_Formatted_Title(FILE* stream, double x1, double y1, double x2, double y2, double scale, double angle,
                              const char* format, va_list arguments, PLOT_HEADER_WRITER header_writer)
{
    // One char more than the longest title, for the terminating null. A null format leaves the
    // title empty.
    char title[Plot_Text_Max + 1] = "";
    if (format)
        Vformat_Report_Text(title, sizeof title, format, arguments);
    return Open_Plot_File_with_Header_Writer(stream, x1, y1, x2, y2, scale, angle, title, header_writer);
}

} // namespace

int PLOT_WRITER::Print(const char* format, ...)
{
    if (!Stream)
        return 0;
    va_list arguments;
    va_start(arguments, format);
    const int result = Vprint_Data_Text(Stream, format, arguments);
    va_end(arguments);
    // Once set, this stays set: a later successful print does not clear it, so a writer can print
    // a whole table and ask for Status once at the end. Nothing is reported here; that is left to
    // the caller.
    if (result < 0)
        Failed = true;
    return result;
}

int PLOT_WRITER::Status() const
{
    return Failed ? PLOT_FILE_FAILED : PLOT_FILE_OK;
}

int Open_Plot_File_with_Header_Writer(FILE* stream, double x1, double y1, double x2, double y2, double scale,
                                      double angle, const char* title, PLOT_HEADER_WRITER header_writer)
{
    // The old stream pointer is simply overwritten, so a previous plot file has to be closed
    // first. The scale must be stored before the header writer runs, because the coordinate system
    // is computed from it.
    Cur_Plot_File = stream;
    Plot_Scale = scale;
    Plot_Write_Failed = false;
    if (!stream)
        return PLOT_FILE_OK;
    const EXTENT extent = Turned_Extent(x1, y1, x2, y2, angle);
    // The negated minima move the lower left corner of the turned window to the origin. The origin
    // is passed in model units, the paper size already scaled: x from -2 to 10 at scale 5 gives an
    // origin of 2 and a width of 60.
    const int header = header_writer(stream, title ? title : "", -extent.x_min, -extent.y_min,
                                     (extent.x_max - extent.x_min) * scale, (extent.y_max - extent.y_min) * scale);
    if (header != PLOT_FILE_OK)
        Note_Plot_Write_Failure();
    Write_Plot_Record("*ENTITIES\n-setcoorsys 0\n-setlayer 0\n");
    // Keeps the attributes of an earlier picture from carrying over into this one.
    Set_Plot_Pen(0);
    Set_Plot_Filling(0);
    Set_Plot_Line_Type(0);
    Set_Plot_Font(0);
    return Plot_Write_Failed ? PLOT_FILE_FAILED : PLOT_FILE_OK;
}

int Open_Plot_File(FILE* stream, double x1, double y1, double x2, double y2, double scale, double angle,
                   const char* title_format, ...)
{
    va_list arguments;
    va_start(arguments, title_format);
    const int result =
        Open_with_Formatted_Title(stream, x1, y1, x2, y2, scale, angle, title_format, arguments, Write_Plot_Header);
    va_end(arguments);
    return result;
}

int Open_Plot_File_Grey(FILE* stream, double x1, double y1, double x2, double y2, double scale, double angle,
                        const char* title_format, ...)
{
    va_list arguments;
    va_start(arguments, title_format);
    const int result = Open_with_Formatted_Title(stream, x1, y1, x2, y2, scale, angle, title_format, arguments,
                                                 Write_Plot_Header_Grey);
    va_end(arguments);
    return result;
}

int Close_Plot_File()
{
    if (!Cur_Plot_File)
        return PLOT_FILE_OK;
    Write_Plot_Record("*EOI\n\n");
    // A full disk often shows only when the buffer is flushed; fclose reports that.
    const bool stream_error = std::ferror(Cur_Plot_File) != 0;
    // fclose gives up the stream even when it fails, so the error state has to be read before it
    // and the pointer must be cleared after it in either case.
    const bool close_failed = std::fclose(Cur_Plot_File) != 0;
    Cur_Plot_File = nullptr;
    if (stream_error || close_failed)
        Note_Plot_Write_Failure();
    // The flag is copied before it is cleared, so that the result still covers failures from any
    // earlier record.
    const bool failed = Plot_Write_Failed;
    Plot_Write_Failed = false;
    return failed ? PLOT_FILE_FAILED : PLOT_FILE_OK;
}

int Write_Plot_Record(const char* format, ...)
{
    if (!Cur_Plot_File)
        return 0;
    va_list arguments;
    va_start(arguments, format);
    const int result = Vprint_Data_Text(Cur_Plot_File, format, arguments);
    va_end(arguments);
    if (result < 0)
        Note_Plot_Write_Failure();
    return result;
}

void Write_Plot_Text(std::string_view records)
{
    // A short count means that not everything was taken. An empty text compares 0 with 0 and is no
    // failure.
    if (Cur_Plot_File && std::fwrite(records.data(), 1, records.size(), Cur_Plot_File) != records.size())
        Note_Plot_Write_Failure();
}

void Set_Plot_Pen(int pen)
{
    // With five colours the last pen is 7 * 5 + 7 - 1 = 41, so 50 becomes 41 and -3 becomes 0.
    Plot_Pen = std::clamp(pen, 0, Plot_Pens_per_Colour * Plot_Colour_Count + Plot_Pens_per_Colour - 1);
}

void Set_Plot_Filling(int filling)
{
    const int last = Plot_Fillings_per_Colour * Plot_Colour_Count + Plot_Fillings_per_Colour - 1;
    // Negative values are not raised to 0, which is a real filling, but all become -1. With five
    // colours the last filling is 3 * 5 + 3 - 1 = 17.
    Plot_Filling = filling < 0 ? Plot_Filling_None : std::min(filling, last);
}

void Set_Plot_Line_Type(int type)
{
    Plot_Line_Type = std::clamp(type, 0, Plot_Line_Type_Last);
}

void Set_Plot_Font(int font)
{
    Plot_Font = std::clamp(font, 0, Plot_Font_Last);
}

void Set_Plot_Layer(int layer)
{
    // The layer is not kept in a variable, so a call made before the plot file is opened has no
    // effect; opening itself selects layer 0.
    Write_Plot_Record("-setlayer %d\n", std::clamp(layer, 0, Plot_Layer_Last));
}
