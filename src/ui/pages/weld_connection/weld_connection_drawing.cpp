// The picture of a welded connection: the plate, the member's section on it, and every single weld as a thick line
// on the face its slot stands for, labelled with its weld number; or the all-round weld as a second outline.

#include "ui/pages/weld_connection/weld_connection_drawing.h"

#include "connections/welds/weld_connection.h"
#include "host/screen/drawing.h"
#include "host/screen/fonts.h"
#include "report/pictures/gui_colours.h"
#include "report/pictures/palette.h"
#include "sections/profiles/profile_check.h"
#include "ui/drawings/profile_in_box.h"
#include "ui/drawings/profile_view.h"
#include "ui/drawings/screen_primitives.h"

#include <algorithm>
#include <cstdio>
#include <vector>

WELD_DRAWING_STATE Weld_Drawing_State;

namespace {

/// Throats and lengths up to this are no weld (mm).
constexpr double Least_Weld_Size = 0.1;
/// Plates up to this thickness are not drawn (mm).
constexpr double Least_Plate_Thickness = 0.01;
constexpr double Least_Scale = 0.001;
constexpr double Least_Extent = 1.0; // mm
constexpr int Weld_Line_Width = 2;
constexpr int Last_Drawn_Type = PROFILE_HALF_I;

bool Is_I_Type(int type)
{
    return Match_Profile_Family(PROFILE_I, type) != 0;
}

/// A weld line on a face of the section in pixels, and where its number goes.
struct WELD_MARK
{
    int slot = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int label_x = 0, label_y = 0;
};

/// The faces of the slots of one section: builds the lines from the reference point P and the scale.
class WELD_FACES
{
  public:
    WELD_FACES(const WELD_CONNECTION_GEOMETRY& g, double s, int px, int py) : g_(g), s_(s), px_(px), py_(py) {}

    int R(double mm) const { return Round_to_Int(s_ * mm); }
    int Px() const { return px_; }
    int Py() const { return py_; }
    const std::vector<WELD_MARK>& Marks() const { return marks_; }

    /// A horizontal line at y centred on cx; its number at (dx, dy) from the line's middle.
    void Horizontal_Centred(int slot, int y, int cx, int dx, int dy)
    {
        const int x = cx - R(Length(slot) / 2);
        Add(slot, x, y, x + R(Length(slot)), y, dx, dy);
    }
    /// A horizontal line at y from x over its length to the right (direction 1) or to the left (-1).
    void Horizontal_From(int slot, int y, int x, int direction, int dx, int dy)
    {
        Add(slot, x, y, x + direction * R(Length(slot)), y, dx, dy);
    }
    /// A vertical line at x centred on cy; its number at (dx, dy) from the line's x and middle.
    void Vertical_Centred(int slot, int x, int cy, int dx, int dy)
    {
        const int y = cy - R(Length(slot) / 2);
        Add(slot, x, y, x, y + R(Length(slot)), dx, dy);
    }
    void Vertical_From(int slot, int x, int y, int direction, int dx, int dy)
    {
        Add(slot, x, y, x, y + direction * R(Length(slot)), dx, dy);
    }
    void Vertical_Span(int slot, int x, int y_from, int y_to, int dx, int dy) { Add(slot, x, y_from, x, y_to, dx, dy); }
    double Length(int slot) const { return g_.lengths[slot]; }

  private:
    void Add(int slot, int x1, int y1, int x2, int y2, int dx, int dy)
    {
        WELD_MARK m;
        m.slot = slot;
        m.x1 = x1;
        m.y1 = y1;
        m.x2 = x2;
        m.y2 = y2;
        m.label_x = (x1 == x2 ? x1 : (x1 + x2) / 2) + dx;
        m.label_y = (y1 + y2) / 2 + dy;
        marks_.push_back(m);
    }

    const WELD_CONNECTION_GEOMETRY& g_;
    double s_;
    int px_, py_;
    std::vector<WELD_MARK> marks_;
};

// Label offsets from the line: above, below, left and right of it.
constexpr int Above_X = -3, Above_Y = -2;
constexpr int Below_X = -3, Below_Y = 10;
constexpr int Left_X = -8, Left_Y = 4;
constexpr int Right_X = 2, Right_Y = 4;
constexpr int Inner_X = 6, Inner_Y = 2;

/// The corner sizes and the clear lengths of the faces (mm).
struct FACE_SIZES
{
    double r_top = 0, r_bottom = 0, e_top = 0, e_bottom = 0;
    double c_top = 0, c_bottom = 0, c_web = 0;
};

FACE_SIZES Face_Sizes(const STEEL_PROFILE& p)
{
    FACE_SIZES f;
    Get_Profile_Corner_Sizes(&p, &f.r_top, &f.r_bottom, &f.e_top, &f.e_bottom);
    f.c_top = p.values.c_fo;
    f.c_bottom = p.values.c_fu;
    f.c_web = p.values.d_w;
    return f;
}

void Flat_Bar_Faces(WELD_FACES& w, const STEEL_PROFILE& p)
{
    const int cx = w.Px() + w.R(p.t_w / 2);
    w.Horizontal_Centred(0, w.Py(), cx, Above_X, Above_Y);
    w.Horizontal_Centred(3, w.Py() + w.R(p.h), cx, Below_X, Below_Y);
    const int cy = w.Py() + w.R(p.h / 2);
    w.Vertical_Centred(1, w.Px(), cy, Left_X, Left_Y);
    w.Vertical_Centred(2, w.Px() + 1 + w.R(p.t_w), cy, Right_X, Right_Y);
}

void Angle_Faces(WELD_FACES& w, const STEEL_PROFILE& p, const FACE_SIZES& f)
{
    const int X = w.Px(), Y = w.Py();
    w.Vertical_Centred(0, X, Y - w.R(p.b_o / 2), Left_X, Left_Y);
    w.Vertical_Centred(1, X + w.R(p.t_fo), Y - w.R(p.b_o) + w.R(f.e_bottom) + w.R(f.c_top / 2), Inner_X, Inner_Y);
    w.Horizontal_Centred(2, Y, X + w.R(p.h / 2), Below_X, Below_Y);
    w.Horizontal_Centred(6, Y - w.R(p.t_w), X + w.R(p.h) - w.R(f.e_top) - w.R(f.c_web / 2), Above_X, Above_Y);
    w.Horizontal_From(8, Y - w.R(p.b_o), X, 1, Above_X, Above_Y);
    w.Vertical_From(9, X + w.R(p.h), Y, -1, Inner_X, Inner_Y);
}

/// The faces of the top flange of I sections, tees and cut tees.
void Top_Flange_Faces(WELD_FACES& w, const STEEL_PROFILE& p, const FACE_SIZES& f)
{
    const int X = w.Px(), Y = w.Py();
    w.Horizontal_Centred(0, Y, X, Above_X, Above_Y);
    const int under = Y + w.R(p.t_fo);
    const int outstand = w.R(p.b_o / 2) - w.R(f.e_top) - w.R(f.c_top / 2);
    w.Horizontal_Centred(1, under, X - outstand, Below_X, Below_Y);
    w.Horizontal_Centred(5, under, X + outstand, Below_X, Below_Y);
}

void I_Faces(WELD_FACES& w, const STEEL_PROFILE& p, const FACE_SIZES& f)
{
    const int X = w.Px(), Y = w.Py();
    Top_Flange_Faces(w, p, f);
    w.Horizontal_Centred(3, Y + w.R(p.h), X, Below_X, Below_Y);
    const int over = Y + w.R(p.h) - w.R(p.t_fu);
    const int outstand = w.R(p.b_u / 2) - w.R(f.e_bottom) - w.R(f.c_bottom / 2);
    w.Horizontal_Centred(4, over, X - outstand, Above_X, Above_Y);
    w.Horizontal_Centred(7, over, X + outstand, Above_X, Above_Y);
    for (const int slot : {2, 6}) {
        const int half_l = w.R(w.Length(slot) / 2);
        const int from = Y + w.R(p.t_fo) + w.R(f.r_top) + w.R(f.c_web / 2) - half_l;
        const int to = Y + w.R(p.h) - w.R(p.t_fu) - w.R(f.r_bottom) - w.R(f.c_web / 2) + half_l;
        const bool left = slot == 2;
        const int x = left ? X - w.R(p.t_w / 2) : X + 1 + w.R(p.t_w / 2);
        w.Vertical_Span(slot, x, from, to, left ? Left_X : Right_X, left ? Left_Y : Right_Y);
    }
}

void Tee_Faces(WELD_FACES& w, const STEEL_PROFILE& p, const FACE_SIZES& f)
{
    Top_Flange_Faces(w, p, f);
    const int cy = w.Py() + w.R(p.t_fo) + w.R(f.r_top) + w.R(f.c_web / 2);
    w.Vertical_Centred(2, w.Px() - w.R(p.t_w / 2), cy, Left_X, Left_Y);
    w.Vertical_Centred(6, w.Px() + 1 + w.R(p.t_w / 2), cy, Right_X, Right_Y);
}

void Channel_Faces(WELD_FACES& w, const STEEL_PROFILE& p, const FACE_SIZES& f)
{
    const int X = w.Px(), Y = w.Py();
    w.Vertical_Centred(2, X, Y, Left_X, Left_Y);
    w.Vertical_Centred(6, X + 1 + w.R(p.t_w), Y, Right_X, Right_Y);
    const int cx = X + w.R(p.b_o / 2);
    w.Horizontal_Centred(0, Y - w.R(p.h / 2), cx, Above_X, Above_Y);
    w.Horizontal_Centred(3, Y + 1 + w.R(p.h / 2), cx, Below_X, Below_Y);
    const int inner = X + w.R(p.b_o) - w.R(f.e_top) - w.R(f.c_top / 2);
    w.Horizontal_Centred(1, Y - w.R(p.h / 2) + w.R(p.t_fo), inner, Below_X, Below_Y);
    w.Horizontal_Centred(4, Y + w.R(p.h / 2) - w.R(p.t_fo) + 1, inner, Above_X, Above_Y);
}

void Rectangle_Faces(WELD_FACES& w, const STEEL_PROFILE& p)
{
    const int X = w.Px(), Y = w.Py();
    w.Horizontal_Centred(0, Y, X, Above_X, Above_Y);
    w.Horizontal_Centred(3, Y + w.R(p.h), X, Below_X, Below_Y);
    const int cy = Y + w.R(p.h / 2);
    w.Vertical_Centred(1, X - w.R(p.b_o / 2), cy, Left_X, Left_Y);
    w.Vertical_Centred(2, X + 1 + w.R(p.b_o / 2), cy, Right_X, Right_Y);
}

void Zed_Faces(WELD_FACES& w, const STEEL_PROFILE& p, const FACE_SIZES& f)
{
    const int X = w.Px(), Y = w.Py();
    const double e = p.h - f.r_top - p.t_fo; // the web between the top root and the bottom flange
    const double d = (p.b_o + p.t_w) / 2;    // a flange from its tip to the web's far face
    w.Vertical_Centred(2, X - w.R(p.t_w / 2), Y + w.R(p.h) - w.R(e / 2), Left_X, Left_Y);
    w.Vertical_Centred(6, X + 1 + w.R(p.t_w / 2), Y + w.R(e / 2), Right_X, Right_Y);
    w.Horizontal_Centred(0, Y, X + w.R(p.t_w / 2) - w.R(d / 2), Above_X, Above_Y);
    w.Horizontal_Centred(3, Y + w.R(p.h), X - w.R(p.t_w / 2) + w.R(d / 2), Below_X, Below_Y);
    w.Horizontal_From(1, Y + w.R(p.t_fo), X + w.R(p.t_w / 2) - w.R(d) + w.R(f.e_top), 1, Below_X, Below_Y);
    w.Horizontal_From(4, Y + w.R(p.h) - w.R(p.t_fo), X - w.R(p.t_w / 2) + w.R(d) - w.R(f.e_top), -1, Above_X, Above_Y);
}

/// The faces of every slot the profile type has; none for round sections, boxes and troughs.
void Build_Weld_Faces(WELD_FACES& w, const STEEL_PROFILE& p)
{
    const FACE_SIZES f = Face_Sizes(p);
    switch (p.type) {
    case PROFILE_FLAT:
        Flat_Bar_Faces(w, p);
        break;
    case PROFILE_ANGLE:
        Angle_Faces(w, p, f);
        break;
    case PROFILE_C:
    case PROFILE_U:
        Channel_Faces(w, p, f);
        break;
    case PROFILE_RHS:
        Rectangle_Faces(w, p);
        break;
    case PROFILE_TEE:
    case PROFILE_HALF_I:
        Tee_Faces(w, p, f);
        break;
    case PROFILE_Z:
        Zed_Faces(w, p, f);
        break;
    default:
        if (Is_I_Type(p.type)) {
            I_Faces(w, p, f);
        }
        break;
    }
}

void Draw_Single_Welds(const WELD_CONNECTION_GEOMETRY& g, double s, int px, int py, int weld_colour)
{
    WELD_FACES faces(g, s, px, py);
    Build_Weld_Faces(faces, g.profile);
    pxFgc(weld_colour);
    for (const WELD_MARK& m : faces.Marks()) {
        if (g.numbers[m.slot] <= 0) {
            continue;
        }
        if (g.throats[m.slot] > Least_Weld_Size && g.lengths[m.slot] > Least_Weld_Size) {
            pxTkLn(m.x1, m.y1, m.x2, m.y2, Weld_Line_Width);
        }
        char number[12];
        const int n = std::snprintf(number, sizeof number, "%d", g.numbers[m.slot]);
        pxText(m.label_x, m.label_y, number, n);
    }
}

/// The reference point of the section's screen drawing: the top middle of the box, the heel of an angle, the
/// middle of a channel's web, the top-left corner of a flat bar.
void Reference_Point(const STEEL_PROFILE& p, double s, int x1, int y1, int x2, int& px, int& py)
{
    px = (x1 + x2) / 2;
    py = y1;
    if (s <= Least_Scale) {
        return;
    }
    switch (p.type) {
    case PROFILE_ANGLE:
        px -= Round_to_Int(s * p.h / 2);
        py += Round_to_Int(s * p.b_o);
        break;
    case PROFILE_C:
    case PROFILE_U:
        px -= Round_to_Int(s * p.b_o / 2);
        py += Round_to_Int(s * p.h / 2);
        break;
    case PROFILE_FLAT:
        px -= Round_to_Int(s * p.t_w / 2);
        break;
    default:
        break;
    }
}

void Draw_Plate(int x1, int y1, int x2, int y2, int margin)
{
    const int grey = GUI_Colour_Table.grey;
    pxFgc(GUI_Colour_Table.light_grey);
    pxRect(x1 - margin, y1 - margin, x2 + margin, y2 + margin);
    const int xs[4] = {x1 - margin, x1 - margin, x2 + margin, x2 + margin};
    const int ys[4] = {y1 - margin, y2 + margin, y2 + margin, y1 - margin};
    for (int i = 0; i < 4; ++i) {
        Draw_Profile_Line_on_Screen(xs[i], ys[i], xs[(i + 1) % 4], ys[(i + 1) % 4], grey, 1);
    }
}

/// An editor section in its box, its sheet lines traced in the weld colour.
void Draw_Editor_Section(const WELD_CONNECTION_GEOMETRY& g, int x1, int y1, int x2, int y2, double s, int weld_colour)
{
    const STEEL_PROFILE& p = g.profile;
    Draw_Profile_in_Box(x1, y1, x2, y2, s, &p, 1, 0.0);
    for (const PROFILE_LINE& line : p.lines) {
        const int a = Find_Profile_Node_Index(&p, line.start_node), b = Find_Profile_Node_Index(&p, line.end_node);
        if (a < 0 || b < 0) {
            continue;
        }
        const PROFILE_NODE& na = p.nodes[a];
        const PROFILE_NODE& nb = p.nodes[b];
        Draw_Profile_Line_on_Screen(x1 - Round_to_Int(na.y * s), y1 + Round_to_Int(na.z * s),
                                    x1 - Round_to_Int(nb.y * s), y1 + Round_to_Int(nb.z * s), weld_colour, 1);
    }
}

} // namespace

int Prepare_Weld_Connection_Drawing(WELD_CONNECTION* connection)
{
    if (!connection) {
        return WELD_MODE_SINGLE;
    }
    WELD_DRAWING_STATE& d = Weld_Drawing_State;
    WELD_CONNECTION_GEOMETRY& g = connection->geometry;
    d.standard_switch = connection->standard != WELD_STANDARD_DIN18800;
    d.butt_weld_colour = g.weld_kind != CONNECTION_FILLET_WELD;
    d.check_length = !g.skip_length_check;
    d.check_thickness = !g.skip_thickness_check;
    constexpr double Per_Cent = 100.0;
    d.contact_share = Per_Cent * g.contact_share;
    if (!d.saved_profile_taken) {
        Check_Profile(&g.profile, nullptr, 0, "");
        Copy_Profile(&g.profile, &d.saved_profile);
        d.saved_profile_taken = 1;
    }
    if (g.weld_kind == CONNECTION_BUTT_WELD) {
        d.weld_mode = g.all_round ? WELD_MODE_ALL_ROUND_BUTT : WELD_MODE_SINGLE;
    } else {
        d.weld_mode = g.all_round ? WELD_MODE_ALL_ROUND_FILLET : WELD_MODE_SINGLE;
    }
    return d.weld_mode;
}

void Set_Weld_Drawing_Scale(int margin, int box_width, int box_height, const WELD_CONNECTION_GEOMETRY* geometry)
{
    WELD_DRAWING_STATE& d = Weld_Drawing_State;
    d.margin = margin;
    d.drawn_width = box_width;
    d.drawn_height = box_height;
    d.scale = 0.0;
    if (!geometry) {
        return;
    }
    const STEEL_PROFILE& p = geometry->profile;
    double W = 0.0, H = 0.0;
    if (p.kind == PROFILE_EDITOR) {
        W = p.editor.width;
        H = p.editor.height;
    } else if (p.type <= PROFILE_DEFAULT || p.type > Last_Drawn_Type) {
        return;
    } else if (p.type == PROFILE_FLAT) {
        W = p.t_w;
        H = p.h;
    } else if (p.type == PROFILE_ROUND_BAR || p.type == PROFILE_CHS) {
        W = H = p.h;
    } else if (p.type == PROFILE_ANGLE) {
        W = p.h;
        H = p.b_o;
    } else {
        W = Is_I_Type(p.type) ? std::max(p.b_o, p.b_u) : p.b_o;
        H = p.h;
    }
    if (W < Least_Extent || H < Least_Extent) {
        return;
    }
    d.scale = std::min(box_width / W, box_height / H);
    d.drawn_width = Round_to_Int(W * d.scale);
    d.drawn_height = Round_to_Int(H * d.scale);
}

void Draw_Weld_Connection_Picture(int x1, int y1, int x2, int y2, void* user_data)
{
    if (!user_data) {
        return;
    }
    const WELD_CONNECTION_GEOMETRY& g = *static_cast<const WELD_CONNECTION_GEOMETRY*>(user_data);
    const WELD_DRAWING_STATE& d = Weld_Drawing_State;
    const int caller_colour = pxQFgc();
    const int sheet_background = GUI_Colour_Table.sheet_background;
    if (g.plate.T > Least_Plate_Thickness) {
        Draw_Plate(x1, y1, x2, y2, d.margin);
    }
    // The section's box and holes take the plate's colour while the picture is drawn.
    Set_Sheet_Background_Colour(GUI_Colour_Table.light_grey);
    const int weld_colour = d.butt_weld_colour ? GUI_Colour_Table.brown_1 : GUI_Colour_Table.blue;
    const double s = d.scale;
    STEEL_PROFILE profile = g.profile;
    if (profile.kind == PROFILE_EDITOR) {
        Draw_Editor_Section(g, x1, y1, x2, y2, s, weld_colour);
    } else if (s > Least_Scale) {
        // Without a scale (no shape, or a shape this picture does not show) only the plate is drawn.
        int px = 0, py = 0;
        Reference_Point(profile, s, x1, y1, x2, px, py);
        PROFILE_VIEW view;
        Init_Profile_View(&view);
        view.x1 = px;
        view.y1 = py;
        view.scale = s;
        view.fill_colour = GUI_Colour_Table.light_violet;
        view.outline_width = 1;
        view.outline_colour = GUI_Colour_Table.black;
        // The axes would sit among the numbers of the single welds (a symmetric section's centroid lies level
        // with the middle of its web welds): they are shown with the all-round weld only.
        view.show_axes = d.variant_flag && g.all_round;
        view.profile = &profile;
        Draw_Profile_on_Screen(&view, VIEW_NUMBER_ANGLE_LEGS);
        if (g.all_round) {
            view.outline_width = Weld_Line_Width;
            view.outline_colour = weld_colour;
            view.fill_colour = -1;
            Draw_Profile_on_Screen(&view, VIEW_NO_INNER_OUTLINE);
        } else {
            Draw_Single_Welds(g, s, px, py, weld_colour);
        }
    }
    Set_Sheet_Background_Colour(sheet_background);
    pxFgc(caller_colour);
}
