#pragma once
// Layout functions of the text writer over the list's layout directives: page width, characters per line, margins,
// moves and reserves in line units, and ten slots that remember writing heights.

#include <cstdio>

/// The margins as last passed to OLI_setMarginsCM by the text writer, cm.
struct OLI_MARGINS
{
    float Left = 0.0f;
    float Right = 0.0f;
};
extern OLI_MARGINS OLI_Margins;

inline constexpr double OLI_DEFAULT_PAGE_WIDTH = 17.0; // text width of an A4 page, cm
inline constexpr double OLI_LINE_HEIGHT = 0.38;        // one body line, cm
inline constexpr double OLI_SMALL_LINE_HEIGHT = 0.286; // one single line, cm
inline constexpr int OLI_Y_POSITION_SLOTS = 10;
/// Format levels up to this one write headings and single lines in the older table and picture forms.
inline constexpr int OLI_LAST_PICTURE_HEADING_LEVEL = 334;

double Get_OLI_Page_Width();
void Set_OLI_Page_Width(double cm);
/// Characters per line of a text style, for the width right of the left margin.
int Get_OLI_Chars_per_Line(int style);
int Get_OLI_Formula_Chars_per_Line();

/// Each writes both margins.
void Set_OLI_Left_Margin(std::FILE* file, double cm);
void Set_OLI_Right_Margin(std::FILE* file, double cm);
void Set_OLI_Margins(std::FILE* file, double left_cm, double right_cm);
double Get_OLI_Left_Margin();
double Get_OLI_Right_Margin();

void Move_OLI_Lines(std::FILE* file, double n);
void Reserve_OLI_Lines(std::FILE* file, double n);
void Reserve_OLI_Small_Lines(std::FILE* file, double n);
void Move_OLI_Y_Position(std::FILE* file, double cm);
/// Below the lowest point any block has reached.
void Reset_OLI_Y_Position(std::FILE* file);

/// Takes the first free slot, stores the height there and returns it; -1 with a console message when all ten are used.
int Store_OLI_Y_Position(std::FILE* file);
/// Returns to the height of a slot in use and frees it; slots not in use or above 9 are ignored.
void Restore_OLI_Y_Position(std::FILE* file, int slot);
/// Returns to the height of a slot in use and keeps it.
void Restore_OLI_Y_Position_Keep(std::FILE* file, int slot);
void Free_OLI_Y_Position(int slot);
void Clear_OLI_Y_Positions();

void Set_OLI_Formula_Style(int style);
int Get_OLI_Formula_Style();
void Set_OLI_Trim_Zeros(int on);
int Get_OLI_Trim_Zeros();
/// The length without trailing blanks.
int Get_Trimmed_Length(const char* text);
