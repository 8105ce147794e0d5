// Header tables of the plot file: colours, pens, line types, fonts, fillings, coordinate system
// and layers. The rows are fixed by the plan viewer's reader; they are written byte for byte.

#include "report/plot/plot_file.h"
#include "report/plot/plot_writer.h"

#include <array>

namespace {

// The number at the start of each row is the colour number that the pens refer to. Colour 0 has no
// row. The array needs all its rows: a missing one would be a null pointer handed to "%s".
constexpr std::array<const char*, Plot_Colour_Count_Fixed> Colour_Rows = {
    " 1  0 0 194\n", " 2  255 0 0\n", " 3  68 255 0\n", " 4  255 101 255\n", " 5  255 255 0\n"};

// Takes the place of Colour_Rows row by row, running from the darkest grey, 1, to the lightest, 5.
constexpr std::array<const char*, Plot_Colour_Count_Fixed> Grey_Colour_Rows = {
    " 1 100 100 100\n", " 2 133 133 133\n", " 3 165 165 165\n", " 4  198 198 198\n", " 5  230 230 230\n"};

/// Line widths of the seven pens of one colour, in mm on paper.
constexpr std::array<const char*, Plot_Pens_per_Colour> Pen_Widths = {"0.180000", "0.200000", "0.350000", "0.500000",
                                                                      "0.750000", "1.000000", "0.020000"};
/// Width index of the hairline pen that hatchings use.
constexpr int Hatching_Pen_Width = 6;

/// Line types: number, number of dash pairs, 0, dash and gap lengths; type 0 is solid.
constexpr const char* Line_Type_Table = "-linetypes 4\n"
                                        " 0 0 1\n"
                                        " 1 1 0 2.0 1.0\n"
                                        " 2 2 0 3.0 1.0 1.0 1.0\n"
                                        " 3 1 0 1.0 2.0\n";

// Type 2 differs from the colour table: its second dash is 0.5 long instead of 1.0. The count in
// the head line is written by hand and has to follow any change of the rows.
constexpr const char* Grey_Line_Type_Table = "-linetypes 5\n"
                                             "0 0 1\n"
                                             "1 1 0 2.0 1.0\n"
                                             "2 2 0 3.0 1.0 0.5 1.0\n"
                                             "3 1 0 1.0 2.0\n"
                                             "4 1 0 0.1 20.0\n";

/// Fonts in pairs, normal and italic (slant 15 degrees), for the text heights 0.18 to 1.0 cm.
constexpr const char* Font_Table = "-fonts 12\n"
                                   " 0 « 0.18  normal  » 0 0 1.800000 0.700000 3.000000 0.000000 1\n"
                                   " 1 « 0.18  kursiv  » 0 0 1.800000 0.700000 3.000000 15.000000 1\n"
                                   " 2 « 0.20  normal  » 0 0 2.000000 0.700000 3.000000 0.000000 1\n"
                                   " 3 « 0.20  kursiv  » 0 0 2.000000 0.700000 3.000000 15.000000 1\n"
                                   " 4 « 0.35  normal  » 0 1 3.500000 0.700000 3.000000 0.000000 1\n"
                                   " 5 « 0.35  kursiv  » 0 1 3.500000 0.700000 3.000000 15.000000 1\n"
                                   " 6 « 0.50  normal  » 0 0 5.000000 0.700000 3.000000 0.000000 1\n"
                                   " 7 « 0.50  kursiv  » 0 0 5.000000 0.700000 3.000000 15.000000 1\n"
                                   " 8 « 0.70  normal  » 0 1 7.000000 0.700000 3.000000 0.000000 1\n"
                                   " 9 « 0.70  kursiv  » 0 1 7.000000 0.700000 3.000000 15.000000 1\n"
                                   " 10 « 1.0   normal  » 0 1 10.000000 0.700000 3.000000 0.000000 1\n"
                                   " 11 « 1.0   kursiv  » 0 1 10.000000 0.700000 3.000000 15.000000 1\n";

// The numbers, heights and slants are those of Font_Table, so a value of Plot_Font selects the
// same kind of text under either header.
constexpr const char* Grey_Font_Table = "-fonts 12\n"
                                        "  0 « 0.18  normal  » 0 0  1.800000 0.700000 3.000000 0.000000 1\n"
                                        "  1 « 0.18  kursiv  » 0 0  1.800000 0.700000 3.000000 15.000000 1\n"
                                        "  2 « 0.20  normal  » 0 0  2.000000 0.700000 3.000000 0.000000 1\n"
                                        "  3 « 0.20  kursiv  » 0 0  2.000000 0.700000 3.000000 15.000000 1\n"
                                        "  4 « 0.35  normal  » 0 1  3.500000 0.700000 3.000000 0.000000 1\n"
                                        "  5 « 0.35  kursiv  » 0 1  3.500000 0.700000 3.000000 15.000000 1\n"
                                        "  6 « 0.50  normal  » 0 0  5.000000 0.700000 3.000000 0.000000 1\n"
                                        "  7 « 0.50  kursiv  » 0 0  5.000000 0.700000 3.000000 15.000000 1\n"
                                        "  8 « 0.70  normal  » 0 1  7.000000 0.700000 3.000000 0.000000 1\n"
                                        "  9 « 0.70  kursiv  » 0 1  7.000000 0.700000 3.000000 15.000000 1\n"
                                        " 10 « 1.0   normal  » 0 1 10.000000 0.700000 3.000000 0.000000 1\n"
                                        " 11 « 1.00  kursiv  » 0 1 10.000000 0.700000 3.000000 15.000000 1\n";

// The rows 0 to 4 match the range that Set_Plot_Layer allows. Adding a layer means changing the
// count in the head line and Plot_Layer_Last as well.
constexpr const char* Layer_Table = "-layers 5\n"
                                    " 0 «Folie 1» 1 1 «Schnitt»\n"
                                    " 1 «Folie 2» 1 1 «Bewehrung»\n"
                                    " 2 «Folie 3» 1 1 «Vermaßung»\n"
                                    " 3 «Folie 4» 1 1 «Schraffur»\n"
                                    " 4 «Folie 5» 1 1 «Texte»\n";

/// The denominator of a scale factor for the coordinate system's name: 1:D.
double Scale_Denominator()
{
    // Plot_Scale gives centimetres on paper per metre of the model, so a scale of 5 yields 1:20.
    // It must be set and must not be zero.
    constexpr double Centimetres_per_Metre = 100.0;
    return Centimetres_per_Metre / Plot_Scale;
}

void Write_Banner(PLOT_WRITER& out, const char* title, double width, double height)
{
    // Width and height arrive already scaled. The title is an argument and not part of the format,
    // so a percent sign in it stays plain text.
    out.Print("velk-Blattbox (1.0)A\n%s\n%lf %lf\n0\n\n", title, width, height);
    out.Print("*TABLES\n");
}

void Write_Colours(PLOT_WRITER& out, const std::array<const char*, Plot_Colour_Count_Fixed>& rows)
{
    // The count comes from Plot_Colour_Count while the rows come from the fixed table, so the loop
    // further down has to supply a row for each colour beyond the fixed ones.
    out.Print("-colors %d\n", Plot_Colour_Count);
    for (const char* row : rows)
        out.Print("%s", row);
    // Colours beyond the fixed five are greys in steps of 20.
    constexpr int Grey_Step = 20;
    // Does not run at all with the usual five colours. With seven, colour 6 would get 20 20 20 and
    // colour 7 would get 40 40 40.
    for (int k = Plot_Colour_Count_Fixed + 1; k <= Plot_Colour_Count; ++k) {
        const int grey = Grey_Step * (k - Plot_Colour_Count_Fixed);
        out.Print("%d  %d %d %d\n", k, grey, grey, grey);
    }
}

// The head line is left to the callers, because the greyscale header announces one pen more than
// these rows.
void Write_Pens(PLOT_WRITER& out)
{
    // The loop includes colour 0, which gives 6 * 7 = 42 rows for five colours. Colour 2 at width
    // index 3 becomes pen 17 with a width of 0.500000.
    for (int i = 0; i <= Plot_Colour_Count; ++i) {
        for (int j = 0; j < Plot_Pens_per_Colour; ++j)
            out.Print(" %d  %s %d\n", Plot_Pens_per_Colour * i + j, Pen_Widths[j], i);
    }
}

void Write_Fillings(PLOT_WRITER& out)
{
    // Three fillings for each colour including colour 0, so 3 * 6 = 18 with five colours.
    out.Print("-fillings %d\n", Plot_Fillings_per_Colour * (Plot_Colour_Count + 1));
    for (int i = 0; i <= Plot_Colour_Count; ++i) {
        const int first = Plot_Fillings_per_Colour * i;
        // Colour 2 has the fillings 6, 7 and 8. The two hatchings draw with its hairline, pen 7 *
        // 2 + 6 = 20, while the dense fill takes its first pen, 14.
        const int hatching_pen = Plot_Pens_per_Colour * i + Hatching_Pen_Width;
        out.Print(" %d -45.000000 1   0 1.000000 %d 0\n", first, hatching_pen);
        // Cross hatching holds two sets of lines in one row, hence the pen appears twice. The
        // blank before the line break belongs to the row.
        out.Print(" %d 45.000000 2   0 1.000000 %d 0    1 1.000000 %d 1 \n", first + 1, hatching_pen, hatching_pen);
        out.Print(" %d 0.000000 1   0 0.010000 %d 0\n", first + 2, Plot_Pens_per_Colour * i);
    }
}

// Here a filling number is the colour number itself, not 3 * colour + kind: filling 4 is grey 4 in
// this table but the cross hatching of colour 1 in the colour table. A caller has to choose its
// filling to suit the header it opened with.
void Write_Grey_Fillings(PLOT_WRITER& out)
{
    constexpr int Grey_Fill_Pen_Width = 2;
    // One filling for each colour from 0 to 5 and the two special rows at the end, together 8.
    out.Print("-fillings %d\n", Plot_Colour_Count + 3);
    for (int j = 0; j <= Plot_Colour_Count; ++j)
        out.Print(" %d 00.0 1 0 0.20000 %d 0\n", j, Plot_Pens_per_Colour * j + Grey_Fill_Pen_Width);
    // The two special fillings take the numbers straight after the colours, 6 and 7 with five
    // colours, so that the numbering has no gap.
    out.Print(" %d 0.000000 1   0 1.000000 1 0\n", Plot_Colour_Count + 1);
    out.Print(" %d 0.000000 1   0 10000.000000 1 4\n", Plot_Colour_Count + 2);
}

void Write_Coordinates_Layers_and_End(PLOT_WRITER& out, double ox_model, double oy_model)
{
    const double denominator = Scale_Denominator();
    out.Print("-coordinates 1\n");
    // The denominator is rounded to a whole number, both in the name and as a value: a scale of 3
    // is written as 33. The origin is still in model units and is scaled here, so an origin of 2
    // at scale 5 is written as 10.
    out.Print(" 0 «1:%.0lf» %.0lf 0 %lf %lf 0 0.0 0.0 0 0.0 0.0\n", denominator, denominator, ox_model * Plot_Scale,
              oy_model * Plot_Scale);
    out.Print("%s", Layer_Table);
    out.Print("*EOT\n\n");
    // Both headers end here, so each file starts its numbering afresh. This has to happen before
    // the first entity and does not depend on whether the writes succeeded.
    Plot_Point_Number = 1;
    Plot_Entity_Number = 1;
}

} // namespace

// Writes to the stream it is given through a PLOT_WRITER of its own and not through
// Write_Plot_Record, so a failure shows only in the returned status, which
// Open_Plot_File_with_Header_Writer then reports. The tables follow a fixed order, and a failed
// write does not cut the sequence short.
int Write_Plot_Header(FILE* stream, const char* title, double ox_model, double oy_model, double width, double height)
{
    PLOT_WRITER out{stream};
    Write_Banner(out, title, width, height);
    Write_Colours(out, Colour_Rows);
    out.Print("-pens %d\n", Plot_Pens_per_Colour * (Plot_Colour_Count + 1));
    Write_Pens(out);
    // Ready-made tables go through "%s" so that their text is never read as a format.
    out.Print("%s", Line_Type_Table);
    out.Print("%s", Font_Table);
    Write_Fillings(out);
    Write_Coordinates_Layers_and_End(out, ox_model, oy_model);
    return out.Status();
}

int Write_Plot_Header_Grey(FILE* stream, const char* title, double ox_model, double oy_model, double width,
                           double height)
{
    // The greyscale sheet has one more pen, a near-invisible hairline of the lightest grey.
    constexpr const char* Hairline_Width = "0.0001";
    // Set before anything is written, because the counts, the pen rows and the fillings below are
    // all computed from it and Grey_Colour_Rows has exactly five rows.
    Plot_Colour_Count = Plot_Colour_Count_Fixed;
    PLOT_WRITER out{stream};
    Write_Banner(out, title, width, height);
    Write_Colours(out, Grey_Colour_Rows);
    // The 42 regular pens and the hairline make 43.
    out.Print("-pens %d\n", Plot_Pens_per_Colour * (Plot_Colour_Count + 1) + 1);
    Write_Pens(out);
    // The hairline gets the number after the last regular pen, 7 * 6 = 42, and colour 5. The table
    // ends with an empty line, unlike that of the colour header.
    out.Print(" %d  %s %d\n\n", Plot_Pens_per_Colour * (Plot_Colour_Count + 1), Hairline_Width, Plot_Colour_Count);
    out.Print("%s", Grey_Line_Type_Table);
    out.Print("%s", Grey_Font_Table);
    Write_Grey_Fillings(out);
    Write_Coordinates_Layers_and_End(out, ox_model, oy_model);
    return out.Status();
}
