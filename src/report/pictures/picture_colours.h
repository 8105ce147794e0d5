#pragma once
// Colours, colour groups and dash patterns of output-list pictures.
//
// Records (written only while Extended_Records_On is set, except the dash pattern):
//   "50 r g b"      fill colour, lightened by Fill_Lightening_Percent; the viewer draws the following lines
//                   in it too (until a "51")
//   "51 r g b"      line colour, lightened by Line_Lightening_Percent
//   "61" "62 c" "59" " 20  p" "60"   a colour group of colour c and fill pattern p
//   "20 0"          the colour group while colour output is off
//   " 38 n values 0" dash pattern (always written)
//
// Lightening by p percent: the colour's HSL lightness times (1 + p/100), back to RGB, channels
// rounded half away from zero and not limited to 255. A packed colour is red + 256 green +
// 65536 blue.

/// One colour, components normally 0 to 255.
struct OLI_RGB
{
    int red = 0, green = 0, blue = 0;
};

/// Dash patterns of Set_OLI_Dash_Pattern; any other number is solid.
enum OLI_DASH_PATTERN
{
    OLI_Dash_Solid = 0,
    OLI_Dash_Even = 1,       ///< " 38 2 0.1 0.1 0"
    OLI_Dash_Short = 2,      ///< " 38 2 0.03 0.05 0"
    OLI_Dash_Dot_Dash = 3,   ///< " 38 4 0.28 0.05 0.04 0.05 0"
    OLI_Dash_Sparse_Dot = 4, ///< " 38 2 0.01 0.28 0"
};

/// Dash and gap lengths (cm on paper) of each dash pattern number, as record 38 writes them.
struct OLI_DASH
{
    int count;           ///< number of lengths
    const char* lengths; ///< the lengths, or " " for a solid line
};
inline constexpr OLI_DASH OLI_Dash_Pattern[] = {
    {0, " "}, {2, "0.1 0.1"}, {2, "0.03 0.05"}, {4, "0.28 0.05 0.04 0.05"}, {2, "0.01 0.28"}};

// Colour state.
extern OLI_RGB OLI_Fill_Colour;
extern double Fill_Lightening_Percent;
extern OLI_RGB OLI_Line_Colour;
extern double Line_Lightening_Percent;
extern int OLI_Colour_Group_Colour;

/// Stores the fill colour; with extended records writes "50" lightened by Fill_Lightening_Percent.
void Set_OLI_Fill_Colour_RGB(int red, int green, int blue);
void Set_OLI_Fill_Colour_Packed(int packed);
/// Stores the percent and writes the stored fill colour again.
void Set_OLI_Fill_Lightening(double percent);
/// Stores the line colour from a packed colour; with extended records writes "51" lightened by
/// Line_Lightening_Percent.
void Set_OLI_Line_Colour_RGB(int packed);
void Set_OLI_Line_Colour_Components(int red, int green, int blue);
/// Stores the percent and writes the stored line colour again ("51"); the fill colour stays.
void Set_OLI_Line_Lightening(double percent);
/// Extended records only: stores the colour and writes the group "61", "62 c", "59", " 20  p",
/// "60", or "20 0" while colour output is off.
void Set_OLI_Colour_Group(int colour, int pattern);
void Write_OLI_Code_61();
void Write_OLI_Code_59();
void Write_OLI_Code_60();
/// Record 38 of the pattern number (OLI_DASH_PATTERN).
void Set_OLI_Dash_Pattern(int n);

/// Each component clamped to 0..255, packed.
int Pack_RGB(int red, int green, int blue);
/// Null outputs are skipped.
void Unpack_RGB(int packed, int* red, int* green, int* blue);
/// The colour with its HSL lightness times (1 + percent/100).
OLI_RGB Lighten_RGB(OLI_RGB colour, double percent);
