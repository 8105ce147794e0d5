/*
 * Shows a busy ring by copying a square of the screen once, then building each frame from that
 * copy with a near-white rounded panel and a ring of dots painted on top. Saving has to come
 * before the first frame, because drawing and restoring both paste the same stored pixels. Both
 * put them back where they were copied from.
 */
#include "host/screen/busy_drawing.h"

#include "host/screen/colours.h"
#include "host/screen/drawing.h"
#include "host/screen/screen.h"

#include <cmath>
#include <numbers>

namespace {

constexpr int Dot_Count = 12;
constexpr double Ring_Radius = 26.0;
constexpr double Dot_Radius = 4.5;

SCREEN_PIXELS Background;

} // namespace

void Busy_Screen_Size(int* width, int* height)
{
    *width = NPIXEL_X;
    *height = NPIXEL_Y;
}

void Busy_Save_Background(int x, int y)
{
    // The far corner is inclusive, hence the minus 1: x = 100 copies columns 100 to 183, which is
    // 84 pixels.
    Background = Copy_Screen_Pixels(x, y, x + Busy_Drawing_Size - 1, y + Busy_Drawing_Size - 1);
}

void Busy_Draw_Frame(int frame, int x, int y)
{
    SCREEN_LOCK lock(Screen_Mutex());
    // Wiping the previous frame first matters because the panel and the dots are partly
    // transparent and would otherwise build up from frame to frame.
    Paste_Screen_Pixels(Background, Background.X, Background.Y);
    cairo_t* cr = Screen_Cairo();
    if (!cr) {
        return;
    }
    cairo_save(cr);
    const double centre = Busy_Drawing_Size / 2.0;
    constexpr double Corner = 10.0;
    cairo_new_path(cr);
    cairo_arc(cr, x + Corner, y + Corner, Corner, std::numbers::pi, 1.5 * std::numbers::pi);
    cairo_arc(cr, x + Busy_Drawing_Size - Corner, y + Corner, Corner, 1.5 * std::numbers::pi, 0);
    cairo_arc(cr, x + Busy_Drawing_Size - Corner, y + Busy_Drawing_Size - Corner, Corner, 0, 0.5 * std::numbers::pi);
    cairo_arc(cr, x + Corner, y + Busy_Drawing_Size - Corner, Corner, 0.5 * std::numbers::pi, std::numbers::pi);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1.0, 1.0, 1.0, 0.92);
    cairo_fill(cr);
    for (int dot = 0; dot < Dot_Count; ++dot) {
        // The bright dot leads; the ones behind it fade.
        const int behind = ((frame - dot) % Dot_Count + Dot_Count) % Dot_Count;
        // In frame 0, dot 0 has strength 1 and opacity 1, while dot 6 is 6 behind, has strength
        // 0.5 and opacity 0.15 + 0.85 * 0.25 = 0.3625.
        const double strength = 1.0 - behind / static_cast<double>(Dot_Count);
        // The quarter turn taken off puts dot 0 at the top; y grows downwards, so higher dots
        // follow clockwise.
        const double angle = 2.0 * std::numbers::pi * dot / Dot_Count - std::numbers::pi / 2.0;
        constexpr double Accent_R = 0x2F / 255.0, Accent_G = 0x6F / 255.0, Accent_B = 0xB2 / 255.0;
        cairo_set_source_rgba(cr, Accent_R, Accent_G, Accent_B, 0.15 + 0.85 * strength * strength);
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + centre + Ring_Radius * std::cos(angle), y + centre + Ring_Radius * std::sin(angle),
                  Dot_Radius, 0.0, 2.0 * std::numbers::pi);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    Mark_Screen_Changed();
    Present_Screen();
}

void Busy_Restore_Background(int /*x*/, int /*y*/)
{
    SCREEN_LOCK lock(Screen_Mutex());
    Paste_Screen_Pixels(Background, Background.X, Background.Y);
    Present_Screen();
}
