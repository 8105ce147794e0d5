// The temperature diagram drawn on a page that its viewer clips to the page area.

#include "host/print/list_model.h"
#include "host/print/picture_painter.h"

#include <cairo.h>
#include <gtest/gtest.h>

namespace {

TEST(XY_Plot, DrawingTheCurvesKeepsTheClipOfThePage)
{
    // A viewer shows part of a page: its clip is the page area below the viewer's title and toolbar. The notes
    // after the curves must stay inside it, so the clip must be the same after the diagram.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 400, 300);
    cairo_t* cr = cairo_create(surface);
    cairo_rectangle(cr, 0, 100, 400, 200);
    cairo_clip(cr);
    print::XY_PLOT plot;
    plot.Interval_Starts = {0, 10};
    plot.Interval_Ends = {10, 30};
    plot.X_Max = 30;
    plot.Y_Min = 0, plot.Y_Max = 800;
    plot.Axis_Texts = {"T [°C]", "t [min]"};
    plot.Notes = {"Einheitstemperaturzeitkurve"};
    plot.Curves = {{20, 600, 600, 800}};
    print::Draw_XY_Plot(cr, plot, 20, 40, 300, 200);
    double x1, y1, x2, y2;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    EXPECT_DOUBLE_EQ(x1, 0);
    EXPECT_DOUBLE_EQ(y1, 100);
    EXPECT_DOUBLE_EQ(x2, 400);
    EXPECT_DOUBLE_EQ(y2, 300);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

} // namespace
