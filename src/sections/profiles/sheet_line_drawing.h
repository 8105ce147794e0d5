#pragma once
// Drawings of a sheet-line model: its line outlines filled on the screen, with rulers, or written as filled polygons
// into the picture records of an output list or a plot file. Only the section's own edges are stroked: an outline
// edge that ends on a joint (a node with two or more line ends) is a seam between two lines and stays invisible.
// The drawing is mirrored in y (larger y further left), as the section is seen from the joint.

#include "sections/profiles/sheet_line_model.h"

#include <cstdio>

/// The colours of screen drawings (host colour values) and whether rulers frame them.
struct SHEET_LINE_SCREEN_STYLE
{
    int fill = 0;
    int line = 0;
    int rulers = 1;
    int ruler_colour_1 = 0, ruler_colour_2 = 0;
};
/// The colours (0 to 255), line width number and fill pattern of picture records.
struct SHEET_LINE_PLOT_STYLE
{
    int fill_r = 79, fill_g = 133, fill_b = 162;
    int line_r = 0, line_g = 0, line_b = 0;
    int width = 2;
    int pattern = 0;
};
/// The fit of the last screen drawing, used by the ruler callbacks: pixel x = (y_max − y)·scale + x0.
struct SHEET_LINE_TRANSFORM
{
    float scale = 1.0f;
    float y_max = 0.0f, z_min = 0.0f;
    int x0 = 0, y0 = 0;
};

extern SHEET_LINE_SCREEN_STYLE Sheet_Line_Screen_Style;
extern SHEET_LINE_PLOT_STYLE Sheet_Line_Plot_Style;
extern SHEET_LINE_TRANSFORM Sheet_Line_Transform;

/// A colour argument of Set_Sheet_Line_Colours that asks for the colour's default.
inline constexpr int Sheet_Line_Default_Colour = 0x40000000;

/// Sets the screen style; Sheet_Line_Default_Colour gives fill RGB (129, 157, 186), line black and the ruler
/// colours (237, 228, 203) and (168, 137, 57).
void Set_Sheet_Line_Colours(int fill, int line, int rulers, int ruler_colour_1, int ruler_colour_2);
void Set_Sheet_Line_Plot_Style(int fill_r, int fill_g, int fill_b, int line_r, int line_g, int line_b, int width,
                               int pattern);

/// Draws the model fitted into the pixel box (x1, y1)–(x2, y2); nothing for a null model or one without extent.
void Draw_Sheet_Line_Model(SHEET_LINE_MODEL* model, int x1, int y1, int x2, int y2);
/// Writes the model's picture records fitted into the box in picture units (up positive); nothing for a null
/// file or model. Answers the model's line count, 0 when nothing was written.
int Plot_Sheet_Line_Model(std::FILE* file, SHEET_LINE_MODEL* model, double x1, double y1, double x2, double y2);
/// The same for the database profile of that name, round bars included; nothing for an unknown name.
void Draw_Database_Profile(const char* name, int x1, int y1, int x2, int y2);
void Plot_Database_Profile(std::FILE* file, const char* name, double x1, double y1, double x2, double y2);

/// The ruler transforms of the last screen drawing: world y, z to pixels (truncated) and back.
double Ruler_World_to_Pixel_X(double y);
double Ruler_World_to_Pixel_Y(double z);
double Ruler_Pixel_to_World_X(double px);
double Ruler_Pixel_to_World_Y(double py);
