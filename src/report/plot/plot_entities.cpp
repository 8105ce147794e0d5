// Entity lines of the plot file: lines, areas and their edges, texts and groups.

#include "report/plot/plot_entities.h"
#include "report/plot/plot_file.h"

#include "base/number_text.h"

#include <cstring>
#include <string>

namespace {

/// Decimals of a place in the plot file (those of printf's "%lf").
constexpr int Plot_Place_Decimals = 6;

/// " x y" of a place.
void Append_Place(std::string& out, double x, double y)
{
    // Each number brings its own leading blank, so the text put before a place must not end in
    // one: "( @7" followed by the place 1, 2 gives "( @7 1.000000 2.000000".
    out += ' ';
    Append_Fixed(out, x, Plot_Place_Decimals);
    out += ' ';
    Append_Fixed(out, y, Plot_Place_Decimals);
}

} // namespace

void Write_Plot_Line(double x1, double y1, double x2, double y2)
{
    // Without a plot file the counters stay as they are, so only entities really written use up
    // numbers.
    if (!Cur_Plot_File)
        return;
    // "-line @E ( @P x1 y1 ) #Q pen type 1 0.0" and "-point @Q x2 y2", the places with six decimals: every line of
    // a picture comes here, so the numbers are written without printf.
    const int start = Plot_Point_Number;
    std::string records = "-line @";
    Append_Integer(records, Plot_Entity_Number);
    records += " ( @";
    Append_Integer(records, start);
    Append_Place(records, x1, y1);
    records += " ) #";
    Append_Integer(records, start + 1);
    records += ' ';
    Append_Integer(records, Plot_Pen);
    records += ' ';
    Append_Integer(records, Plot_Line_Type);
    records += " 1 0.0\n-point @";
    Append_Integer(records, start + 1);
    Append_Place(records, x2, y2);
    records += '\n';
    Write_Plot_Text(records);
    Plot_Entity_Number += 1;
    Plot_Point_Number += 2;
}

void Begin_Plot_Area(int holes)
{
    // The caller must follow this with one ring for the outline and one for each hole, because
    // nothing here counts the rings.
    Write_Plot_Record("-area / %d %d\n", holes, Plot_Filling);
}

void Begin_Plot_Ring(int edges)
{
    Write_Plot_Record(" %d", edges);
}

void Write_Plot_Edge(PLOT_EDGE_KIND kind, double x, double y, int end_point, double radius)
{
    // The return has to come before the counters are touched, otherwise edges that are not written
    // would leave gaps in the numbering.
    if (!Cur_Plot_File)
        return;
    // Every kind of edge takes one entity and one point number. The callers rely on this when they
    // work out the end point of an edge before writing it.
    const int entity = Plot_Entity_Number++;
    const int point = Plot_Point_Number++;
    switch (kind) {
    case PLOT_EDGE_POLYGON:
        Write_Plot_Record(" 0 ( @%d ( @%d %lf %lf ) #%d %d 0 1 0.0 )\n", entity, point, x, y, end_point, Plot_Pen);
        break;
    case PLOT_EDGE_RECTANGLE:
        Write_Plot_Record(" 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 0.0 )\n", entity, point, x, y, end_point, Plot_Pen);
        break;
    case PLOT_EDGE_RECTANGLE_CLOSING:
        Write_Plot_Record(" 0 ( @%d ( @%d %.4f %.4f ) #%d %d 0 0 0.0 )\n", entity, point, x, y, end_point, Plot_Pen);
        break;
    case PLOT_EDGE_ARC:
        Write_Plot_Record(" 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 %lf )\n", entity, point, x, y, end_point, Plot_Pen,
                          radius);
        break;
    }
}

void Write_Plot_Polygon_Ring(std::span<const double> x, std::span<const double> y)
{
    const int n = static_cast<int>(x.size());
    // The count goes out before the edges, so it must match the number of Write_Plot_Edge calls
    // that follow. Empty input writes a count of 0 and no edge. y needs at least as many values as
    // x.
    Begin_Plot_Ring(n);
    const int first = Plot_Point_Number;
    for (int i = 0; i < n; ++i) {
        const bool last = i == n - 1;
        // The argument is evaluated before the call raises the counter, so it names the start
        // point of the next edge. Three points starting at number 10 give the edges 10 to 11, 11
        // to 12 and 12 to 10.
        Write_Plot_Edge(PLOT_EDGE_POLYGON, x[i], y[i], last ? first : Plot_Point_Number + 1);
    }
}

void Write_Plot_Rectangle_Ring(double x1, double y1, double x2, double y2)
{
    Begin_Plot_Ring(4);
    // Kept before the first edge moves the counter, since the closing edge has to lead back to
    // this point.
    const int first = Plot_Point_Number;
    Write_Plot_Edge(PLOT_EDGE_RECTANGLE, x1, y1, Plot_Point_Number + 1);
    Write_Plot_Edge(PLOT_EDGE_RECTANGLE, x1, y2, Plot_Point_Number + 1);
    Write_Plot_Edge(PLOT_EDGE_RECTANGLE, x2, y2, Plot_Point_Number + 1);
    Write_Plot_Edge(PLOT_EDGE_RECTANGLE_CLOSING, x2, y1, first);
}

void Write_Plot_Circle_Ring(double cx, double cy, double r)
{
    Begin_Plot_Ring(2);
    const int first = Plot_Point_Number;
    // An arc edge carries its start, its end and a radius but no centre. The two points lie 2r
    // apart, so each arc is a half circle: centre (2, 3) with r = 1 runs from (2, 4) to (2, 2) and
    // back.
    Write_Plot_Edge(PLOT_EDGE_ARC, cx, cy + r, Plot_Point_Number + 1, r);
    Write_Plot_Edge(PLOT_EDGE_ARC, cx, cy - r, first, r);
}

namespace {

/// The text as written: cut to the longest text the plot file takes.
std::string Plot_Text(const char* text)
{
    // A null text becomes an empty one, and its records are still written.
    std::string cut = text ? text : "";
    if (cut.size() > static_cast<size_t>(Plot_Text_Max))
        cut.resize(Plot_Text_Max);
    return cut;
}

} // namespace

void Write_Plot_Text(double x, double y, int anchor, double angle_degrees, const char* text)
{
    if (!Cur_Plot_File)
        return;
    const std::string cut = Plot_Text(text);
    // The length is taken after the cut and is one more than the string's size, without the
    // quotation marks: "Axis" gives 5, an empty text 1, the longest text 255.
    Write_Plot_Record("-text / 1 %d %d 2 1 %d %lf %lf %lf 1.2 0. 0.\n", static_cast<int>(cut.size()) + 1, Plot_Font,
                      anchor, x, y, angle_degrees);
    Write_Plot_Record("    «%s»\n", cut.c_str());
}

void Write_Plot_Text_Fixed(double x, double y, int anchor, PLOT_TEXT_ANGLE angle, const char* text)
{
    if (!Cur_Plot_File)
        return;
    const std::string cut = Plot_Text(text);
    // Written through "%s" to keep the short form; "%lf" would turn it into "0.000000" or
    // "90.000000". Every value other than PLOT_TEXT_VERTICAL gives "0.".
    const char* literal = angle == PLOT_TEXT_VERTICAL ? "90." : "0.";
    Write_Plot_Record("-text / 1 %d %d 2 1 %d %lf %lf %s 1.2 0. 0.\n", static_cast<int>(cut.size()) + 1, Plot_Font,
                      anchor, x, y, literal);
    Write_Plot_Record("    «%s»\n", cut.c_str());
}

void Open_Plot_Group()
{
    // Open groups are not counted, so the caller must pair each call with Close_Plot_Group.
    Write_Plot_Record("-opengroup\n");
}

void Close_Plot_Group()
{
    Write_Plot_Record("-closegroup\n");
}
