// The partial plates of standard shapes for the method of partial internal forces.

#include "sections/checks/tsv_prepare.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "sections/checks/check_settings.h"
#include "sections/checks/tsv_partial_forces.h"
#include "sections/profiles/current_section.h"
#include "sections/profiles/profile_library.h"
#include "sections/thin_walled/thin_walled_section.h"
#include "standards/materials/steel_grade_library.h"

namespace {

// The parametric switch alone handles this class; its parameters follow an order of their own,
// with flange thicknesses where the other shapes keep the flange width.
constexpr int Unequal_Flanges_Class = 13;
constexpr int Request_Library_Shape = 0; ///< the request shape of a library profile
constexpr int Parameter_Lead = 0;        ///< the shape's dimensions start at the first parameter of the builder
constexpr char Turned_Mark = '-';
constexpr double Axis_Principal_Build = 1;
// The section values are in cm, while the steel grade is asked for its strength by a thickness in
// mm: 1.6 cm becomes 16 mm.
constexpr double cm_to_mm = 10.0;
// Lengths in cm call for stresses in kN/cm²: 355 N/mm² becomes 35.5.
constexpr double N_per_mm2_to_kN_per_cm2 = 0.1;

// One rectangle by its centre y, z and its size in cm. For a flange b runs along y; for a web b is
// the height along z. z grows from the top flange to the bottom one, so top flanges have negative
// z.
struct PLATE
{
    double y = 0.0, z = 0.0, b = 0.0, t = 0.0;
};

// A plate left at zero counts as absent, since the calculation takes a plate as present only when
// both b and t are positive. Tubes, rectangles and circles use the web alone.
struct PLATES
{
    int kind = 0;
    PLATE top, bottom, web;
};

/// Library data: L0..L3 = h, b, t_w, t_f (cm).
std::optional<PLATES> Plates_of_Library(int shape_class, const float* L, bool turned)
{
    const double h = L[0], b = L[1], t_w = L[2], t_f = L[3];
    PLATES p;
    switch (shape_class) {
    case SHAPE_CLASS_DOUBLE_TEE:
        // The web runs between the mid-lines of the flanges: h = 30 and t_f = 1 put the flanges at
        // -14.5 and 14.5 and give a web of 29.
        return PLATES{TSV_Kind_Two_Flanges_and_Web,
                      {0, -(h - t_f) / 2, b, t_f},
                      {0, (h - t_f) / 2, b, t_f},
                      {0, 0, h - t_f, t_w}};
    case SHAPE_CLASS_TEE:
        // The origin is at half the total height. With h = 20 and t_f = 2 the flange is centred at
        // -9 and fills -10 to -8; the web of 18 centred at 1 fills the rest, -8 to 10.
        return PLATES{TSV_Kind_Flange_and_Web, {0, (t_f - h) / 2, b, t_f}, {}, {0, t_f / 2, h - t_f, t_w}};
    case SHAPE_CLASS_CHANNEL:
        // The origin is at half the flange width, so the web sits at the positive y edge, its
        // outer face at b / 2. It takes only the clear height between the flanges.
        return PLATES{TSV_Kind_Two_Flanges_and_Web,
                      {0, -(h - t_f) / 2, b, t_f},
                      {0, (h - t_f) / 2, b, t_f},
                      {(b - t_w) / 2, 0, h - 2 * t_f, t_w}};
    case SHAPE_CLASS_ANGLE:
        // The horizontal leg is the bottom flange and the top one stays absent. The web ends at
        // the leg's upper face, so the corner is counted once.
        return PLATES{TSV_Kind_Flange_and_Web, {}, {0, (h - t_f) / 2, b, t_f}, {(b - t_w) / 2, -t_f / 2, h - t_f, t_w}};
    case SHAPE_CLASS_ZED: {
        const double q = (b - t_w / 2) / 2, w = (t_w + b) / 2;
        return PLATES{TSV_Kind_Two_Flanges_and_Web,
                      {q, -(h - t_f) / 2, w, t_f},
                      {-q, (h - t_f) / 2, w, t_f},
                      {0, 0, h - 2 * t_f, t_w}};
    }
    case SHAPE_CLASS_CHS:
        p.kind = TSV_Kind_Tube;
        // For a tube the web slot holds the outer size and the wall thickness, not a rectangle.
        p.web = {0, 0, h, t_w};
        return p;
    case SHAPE_CLASS_FLAT:
        p.kind = TSV_Kind_Rectangle;
        // Turning exchanges height and width; this is the one shape here that depends on the
        // turned mark.
        p.web = turned ? PLATE{0, 0, b, h} : PLATE{0, 0, h, b};
        return p;
    case SHAPE_CLASS_ROUND_BAR:
        p.kind = TSV_Kind_Solid_Circle;
        // The thickness is half of h, as for a tube whose wall reaches the centre.
        p.web = {0, 0, h, h / 2};
        return p;
    default:
        return std::nullopt;
    }
}

/// Parametric shapes: p20..p27 as the descriptor resolution writes them (cm).
std::optional<PLATES> Plates_of_Parameters(int shape_class, const float* p)
{
    PLATES r;
    switch (shape_class) {
    case SHAPE_CLASS_DOUBLE_TEE:
        // Here the web has the clear height between the flanges, unlike the library case: p[0] =
        // 30 and p[3] = 1 give 28.
        return PLATES{TSV_Kind_Two_Flanges_and_Web,
                      {0, -(p[0] - p[3]) / 2, p[1], p[3]},
                      {0, (p[0] - p[3]) / 2, p[1], p[3]},
                      {0, 0, p[0] - 2 * p[3], p[2]}};
    case SHAPE_CLASS_TEE:
        return PLATES{
            TSV_Kind_Flange_and_Web, {0, (p[3] - p[0]) / 2, p[1], p[3]}, {}, {0, p[3] / 2, p[0] - p[3], p[2]}};
    case SHAPE_CLASS_CHANNEL:
        return PLATES{TSV_Kind_Two_Flanges_and_Web,
                      {0, -(p[0] - p[3]) / 2, p[1], p[3]},
                      {0, (p[0] - p[3]) / 2, p[1], p[3]},
                      {(p[1] - p[2]) / 2, 0, p[0] - 2 * p[3], p[2]}};
    case SHAPE_CLASS_ANGLE:
        return PLATES{TSV_Kind_Flange_and_Web,
                      {},
                      {0, (p[0] - p[3]) / 2, p[1], p[3]},
                      {(p[1] - p[2]) / 2, -p[3] / 2, p[0] - p[3], p[2]}};
    case SHAPE_CLASS_ZED: {
        const double q = (2 * p[1] - p[3]) / 4, w = (2 * p[1] - p[3]) / 2;
        return PLATES{TSV_Kind_Two_Flanges_and_Web,
                      {q, -(p[0] - p[3]) / 2, w, p[3]},
                      {-q, (p[0] - p[3]) / 2, w, p[3]},
                      {0, 0, p[0] - 2 * p[3], p[2]}};
    }
    case SHAPE_CLASS_CHS:
        r.kind = TSV_Kind_Tube;
        r.web = {0, 0, p[0], p[2]};
        return r;
    case SHAPE_CLASS_FLAT:
        r.kind = TSV_Kind_Rectangle;
        r.web = {0, 0, p[0], p[1]};
        return r;
    case SHAPE_CLASS_ROUND_BAR:
        r.kind = TSV_Kind_Solid_Circle;
        r.web = {0, 0, p[0], (p[0] - p[2]) / 2};
        return r;
    case Unequal_Flanges_Class:
        // p[0] is the height, p[1] and p[2] the top and bottom flange thicknesses, p[3] the web
        // thickness, p[4] and p[5] the flange widths. With 40, 2 and 3 for the first three, the
        // flanges lie at -19 and 18.5, and the web of 35 is centred at -0.5, off the middle
        // because the flanges differ.
        return PLATES{TSV_Kind_Two_Flanges_and_Web,
                      {0, (p[1] - p[0]) / 2, p[4], p[1]},
                      {0, (p[0] - p[2]) / 2, p[5], p[2]},
                      {0, (p[1] - p[2]) / 2, p[0] - p[2] - p[1], p[3]}};
    default:
        return std::nullopt;
    }
}

// Both the preparation and the applicability queries decide through this function, so their
// answers agree. An empty result means that the method does not apply.
std::optional<PLATES> Find_Plates(const SECTION_REQUEST& request, const SECTION_PARAMETERS& parameters,
                                  const char* name)
{
    if (request.shape == Request_Editor_Shape)
        return std::nullopt;
    // A library profile resolves to shape 0 and leaves the value count to the caller: its plates come from the
    // library by name whether or not the caller filled the count in.
    if (request.value_count > 0 || request.shape == Request_Library_Shape) {
        // The profile name starts after the lead, so a shorter text would put the pointer past its
        // end.
        if (std::strlen(name) <= Request_Name_Lead)
            return std::nullopt;
        float values[Library_Value_Count] = {};
        char trailer[Library_Trailer_Size + 1] = {};
        if (Look_Up_Section_Profile(name + Request_Name_Lead, values, trailer) < 1)
            return std::nullopt;
        return Plates_of_Library(Get_Profile_Shape_Class(name + Request_Name_Lead), values, name[0] == Turned_Mark);
    }
    return Plates_of_Parameters(request.shape, parameters.p + Parameter_Lead);
}

void Write_Block(const PLATES& plates, float* block)
{
    // Clearing first leaves absent plates at zero, and the two moment ratios at zero until they
    // are computed.
    std::fill(block, block + Method_Block_Size, 0.0f);
    // The block keeps all positions before all sizes, so a plate's four values are not adjacent
    // and each index is passed separately.
    const auto put = [block](int y, int z, int b, int t, const PLATE& p) {
        block[y] = static_cast<float>(p.y);
        block[z] = static_cast<float>(p.z);
        block[b] = static_cast<float>(p.b);
        block[t] = static_cast<float>(p.t);
    };
    put(TSV_Block_Top_y, TSV_Block_Top_z, TSV_Block_Top_b, TSV_Block_Top_t, plates.top);
    put(TSV_Block_Bottom_y, TSV_Block_Bottom_z, TSV_Block_Bottom_b, TSV_Block_Bottom_t, plates.bottom);
    put(TSV_Block_Web_y, TSV_Block_Web_z, TSV_Block_Web_h, TSV_Block_Web_t, plates.web);
    // The web's centre becomes the reference point, so this must follow the writing of the web.
    // The limit moments take lever arms for the flanges only and rely on the web having none.
    block[TSV_Block_y_0] = block[TSV_Block_Web_y];
    block[TSV_Block_z_0] = block[TSV_Block_Web_z];
}

/// M_pl/M_el of one axis: the load factor of the moment that first yields the extreme fibre.
float Plastic_Moment_Ratio(const SECTION_METHOD_STATE& state, const double yield_pair[2], bool about_y)
{
    const VIRE_SECTION_VALUES& v = Cur_VIRE_Section.values;
    // The smaller modulus belongs to the fibre that yields first, so f_y times it is the elastic
    // limit moment.
    const double W = about_y ? std::fmin(std::fabs(v.W_u_pos), std::fabs(v.W_u_neg))
                             : std::fmin(std::fabs(v.W_v_pos), std::fabs(v.W_v_neg));
    TSV_FORCES forces;
    (about_y ? forces.M_y : forces.M_z) = yield_pair[0] * W;
    TSV_SECTION_RESULT result;
    Calc_TSV_Section(&forces, yield_pair, &state, &result);
    // The utilisation under the elastic moment is inverted: 0.8 gives a ratio of 1.25. Zero stands
    // for no ratio, which also avoids dividing by zero.
    return (result.Flags & TSV_Partial_Forces) != 0 && result.U > 0.0 ? static_cast<float>(1.0 / result.U) : 0.0f;
}

} // namespace

int Prepare_TSV_Section(int tag, const SECTION_REQUEST* request, const SECTION_PARAMETERS* parameters,
                        SECTION_METHOD_STATE* state, const char* name, int flags)
{
    (void)flags; // the turned and rolled-plate variants are not offered
    if (request == nullptr || parameters == nullptr || state == nullptr || name == nullptr)
        return TSV_Not_Prepared;
    const std::optional<PLATES> plates = Find_Plates(*request, *parameters, name);
    if (!plates)
        return TSV_Not_Prepared;
    // The pointer leads into the caller's state and is used again below for the ratios.
    float* block = Get_Section_Method_Block(*state);
    Write_Block(*plates, block);
    // Kind, masked tag and plastic mark share one word, which the calculation unpacks again. It
    // must be set before the ratios are computed, as they run that calculation on this state.
    Set_Section_State_Word(*state, plates->kind | ((tag & State_Key_Bits) << State_Key_Shift) | State_Plastic_Data);
    if (Build_Current_Section(nullptr, request, name, parameters, static_cast<int>(Axis_Principal_Build), nullptr,
                              nullptr) < 1) {
        const double t = cm_to_mm * Cur_VIRE_Section.values.t_max;
        // One strength serves the whole section, taken at its greatest thickness. Only the low 16
        // bits of the material go into the grade id.
        const double f_y = N_per_mm2_to_kN_per_cm2 *
                           Get_Steel_Grade_fy(Compose_Section_Grade_Id(nullptr, request->material & 0xFFFF), t);
        const double yield_pair[2] = {f_y, f_y};
        block[TSV_Block_Ratio_y] = Plastic_Moment_Ratio(*state, yield_pair, true);
        block[TSV_Block_Ratio_z] = Plastic_Moment_Ratio(*state, yield_pair, false);
    }
    return TSV_Prepared;
}

int Prepare_TSV_Section_Default(int tag, const SECTION_REQUEST* request, const SECTION_PARAMETERS* parameters,
                                SECTION_METHOD_STATE* state, const char* name)
{
    return Prepare_TSV_Section(tag, request, parameters, state, name, 0);
}

int Is_TSV_Applicable(const SECTION_REQUEST* request, const SECTION_PARAMETERS* parameters, const char* name)
{
    if (request == nullptr || parameters == nullptr || name == nullptr)
        return 0;
    // Nothing is written to a method state here; the answer is 1 exactly when the preparation,
    // given a state, would report the section as prepared.
    return Find_Plates(*request, *parameters, name) ? 1 : 0;
}

int Is_TSV_Applicable_for_Variant(const SECTION_REQUEST* request, const SECTION_PARAMETERS* parameters,
                                  const char* name, int variant)
{
    (void)variant; // the variants share the plates of the standard shapes here
    return Is_TSV_Applicable(request, parameters, name);
}
