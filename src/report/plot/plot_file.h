#pragma once
// The plot file: the vector drawing of one picture that the plan viewer lays out on plan sheets.
//
// A report opens the position's plot file itself (text mode, for writing), hands the stream to
// Open_Plot_File, draws with the output-list picture primitives (report/pictures/), each of which
// also writes its plot entity while a plot file is current, and ends with Close_Plot_File, which
// closes the stream.
//
// File format (bytes; « and » are the code page 850 bytes 0xAE and 0xAF; lines end with one LF;
// every number is printf "%lf" (six decimals) unless said otherwise):
//
//   velk-Blattbox (1.0)A            banner
//   <title>                         the formatted title, at most 254 characters
//   <width> <height>                paper size: model extent times Plot_Scale
//   0
//   <empty line>
//   *TABLES
//   -colors 5                       then " 1  0 0 194", " 2  255 0 0", " 3  68 255 0",
//                                   " 4  255 101 255", " 5  255 255 0"
//   -pens 42                        for colour i = 0..5 and width j = 0..6 the row
//                                   " <7i+j>  <width> <i>", widths 0.18 0.20 0.35 0.50 0.75 1.00 0.02
//   -linetypes 4                    " 0 0 1", " 1 1 0 2.0 1.0", " 2 2 0 3.0 1.0 1.0 1.0", " 3 1 0 1.0 2.0"
//   -fonts 12                       fonts 0..11: normal and italic for heights 0.18 .. 1.0
//   -fillings 18                    for colour i: " <3i> -45.000000 1   0 1.000000 <7i+6> 0",
//                                   " <3i+1> 45.000000 2   0 1.000000 <7i+6> 0    1 1.000000 <7i+6> 1 ",
//                                   " <3i+2> 0.000000 1   0 0.010000 <7i> 0"
//   -coordinates 1                  " 0 «1:<D>» <D> 0 <ox> <oy> 0 0.0 0.0 0 0.0 0.0", D = 100/Plot_Scale
//                                   ("%.0lf"), ox = -xmin*Plot_Scale, oy = -ymin*Plot_Scale
//   -layers 5                       " 0 «Folie 1» 1 1 «Schnitt»" ... " 4 «Folie 5» 1 1 «Texte»"
//   *EOT
//   <empty line>
//   *ENTITIES
//   -setcoorsys 0
//   -setlayer 0
//   <entity lines, see plot_entities.h>
//   *EOI
//   <empty line>
//
// Pens: pen 7i+j is colour i (0 = viewer default, 1..5 the colour rows) at width index j.
// Fillings: filling 3i+k is colour i; k = 0 single hatching at -45 degrees, 1 cross hatching,
// 2 dense fill.
//
// Write errors: every write to the plot file is checked. The first failure is reported once
// (an error message naming the plot file) and remembered; Close_Plot_File then answers
// PLOT_FILE_FAILED even when the close itself succeeds, so a report never takes a broken plot
// file for a written one.

#include <cstdio>
#include <string_view>

/// Results of Open_Plot_File and Close_Plot_File.
enum PLOT_FILE_STATUS
{
    PLOT_FILE_OK = 0,
    PLOT_FILE_FAILED = -1, ///< a write, flush or close of the plot file failed (already reported)
};

/// Largest colour number of the fixed colour table; nothing changes it.
inline constexpr int Plot_Colour_Count_Fixed = 5;
/// Pen widths per colour; pen = 7 * colour + width index.
inline constexpr int Plot_Pens_per_Colour = 7;
/// Fillings per colour; filling = 3 * colour + kind.
inline constexpr int Plot_Fillings_per_Colour = 3;
inline constexpr int Plot_Line_Type_Last = 3;
inline constexpr int Plot_Font_Last = 11;
inline constexpr int Plot_Layer_Last = 4;
/// Plot_Filling value that suppresses area entities.
inline constexpr int Plot_Filling_None = -1;
/// Longest title or text written into the plot file, in characters.
inline constexpr int Plot_Text_Max = 254;

// Module state; one plot file at a time, main thread only.
extern FILE* Cur_Plot_File;    ///< the plot file being written, null when none
extern double Plot_Scale;      ///< model-to-paper factor given to Open_Plot_File
extern int Plot_Colour_Count;  ///< N, the number of plot colours (5)
extern int Plot_Point_Number;  ///< number of the next point definition ("@" inside a bracket)
extern int Plot_Entity_Number; ///< number of the next entity
extern int Plot_Pen;           ///< pen of lines and area edges, 0 .. 7N+6
extern int Plot_Filling;       ///< filling of areas, -1 = no area entities, else 0 .. 3N+2
extern int Plot_Line_Type;     ///< line type of -line entities, 0..3
extern int Plot_Font;          ///< font of -text entities, 0..11

/// Writes a plot-file header (everything up to "*EOT" and its empty line) to the stream and
/// restarts the point and entity numbers at 1.
using PLOT_HEADER_WRITER = int (*)(FILE* stream, const char* title, double ox_model, double oy_model, double width,
                                   double height);

/// Makes the stream the current plot file and writes the header, "*ENTITIES", "-setcoorsys 0" and
/// "-setlayer 0". The extent (x1, y1)-(x2, y2) is in model units, in any corner order; the angle
/// (radians) turns it before its minima and maxima are taken. A null stream leaves no plot file
/// current and answers PLOT_FILE_OK. Resets pen, filling, line type and font to 0.
/// Answers PLOT_FILE_FAILED (reported) when a write failed.
int Open_Plot_File(FILE* stream, double x1, double y1, double x2, double y2, double scale, double angle,
                   const char* title_format, ...) __attribute__((format(printf, 8, 9)));

/// Open_Plot_File with the greyscale header (Write_Plot_Header_Grey).
int Open_Plot_File_Grey(FILE* stream, double x1, double y1, double x2, double y2, double scale, double angle,
                        const char* title_format, ...) __attribute__((format(printf, 8, 9)));

/// The steps of Open_Plot_File with the title taken as it stands and the header written by the
/// given writer, called with (stream, title, -xmin, -ymin, width, height).
int Open_Plot_File_with_Header_Writer(FILE* stream, double x1, double y1, double x2, double y2, double scale,
                                      double angle, const char* title, PLOT_HEADER_WRITER header_writer);

/// Writes "*EOI" and an empty line, closes the stream and leaves no plot file current.
/// Answers PLOT_FILE_OK, PLOT_FILE_FAILED when any write since Open_Plot_File or the close failed
/// (reported), and PLOT_FILE_OK when no plot file was current.
int Close_Plot_File();

/// The header of the colour plot file; origin arguments in model units (multiplied by Plot_Scale).
int Write_Plot_Header(FILE* stream, const char* title, double ox_model, double oy_model, double width, double height);
/// The greyscale header: five greys, one extra hairline pen, five line types, N+3 fillings.
int Write_Plot_Header_Grey(FILE* stream, const char* title, double ox_model, double oy_model, double width,
                           double height);

/// Attribute setters; they work with or without a current plot file.
void Set_Plot_Pen(int pen);         ///< clamped to 0 .. 7N+6
void Set_Plot_Filling(int filling); ///< below 0 gives -1 (no areas), above 3N+2 gives 3N+2
void Set_Plot_Line_Type(int type);  ///< clamped to 0..3
void Set_Plot_Font(int font);       ///< clamped to 0..11
/// Writes "-setlayer %d" with the layer clamped to 0..4, only while a plot file is current.
void Set_Plot_Layer(int layer);

/// printf into the current plot file, checked: the first failure is reported and remembered.
/// Without a current plot file nothing is written and 0 is answered.
int Write_Plot_Record(const char* format, ...) __attribute__((format(printf, 1, 2)));
/// Records made elsewhere (base/number_text.h) into the current plot file as they stand, checked as above.
void Write_Plot_Text(std::string_view records);
