#pragma once
// Rulers along the edges of a drawing: ticks and numbers in the drawing's own units.
//
//     Set_Lineal_Type(RULER_TOP | RULER_LEFT | ...);
//     Set_Lineal_Color(line colour, text colour, 4);
//     Set_Lineal_Viewport(17, x1, y1, x2, y2);      // the drawing's screen rectangle
//     Set_Lineal_Transform(to_world_x, to_screen_x, to_world_y, to_screen_y);
//     Draw_Lineal();
//
// The ruler picks a tick step of 1, 2 or 5 times a power of ten so that numbered ticks lie
// at least 50 pixels apart, with four unnumbered ticks between them.

/// The edges that carry a ruler (Set_Lineal_Type's bits).
enum RULER_EDGE : int
{
    RULER_TOP = 1,
    RULER_BOTTOM = 2,
    RULER_LEFT = 4,
    RULER_RIGHT = 8,
};

/// A transform of one axis: world to screen pixels or back.
using RULER_TRANSFORM = double (*)(double);

void Set_Lineal_Type(int edges);
void Set_Lineal_Color(int line_colour, int text_colour, int unused);
void Set_Lineal_Viewport(int unused, int x1, int y1, int x2, int y2);
void Set_Lineal_Transform(RULER_TRANSFORM screen_to_world_x, RULER_TRANSFORM world_to_screen_x,
                          RULER_TRANSFORM screen_to_world_y, RULER_TRANSFORM world_to_screen_y);
void Draw_Lineal();

/// The step of the numbered ticks for a span of `world_per_pixel` world units a pixel.
double Ruler_Step(double world_per_pixel);
