// The text record of T_STUB: the record version, the geometry block with its own version, the plates and the
// fastener, the design forces of the rows and the options.

#include "connections/components/t_stub.h"

#include "report/text/text_records.h"
#include "standards/materials/record_fields.h"

using materials_detail::Read_Double_Field;
using materials_detail::Read_Int_Field;
using materials_detail::Read_Record_Version;
using materials_detail::Write_Fields;

namespace {

/// Older records: the flange plate's width was its length (version 1), the backing plate had no switch of its own
/// (version 2), a backing plate thinner than this counts as none.
constexpr double Backing_Plate_Min_Thickness = 0.1;

bool Write_Geometry(std::FILE* stream, const T_STUB& t)
{
    return Write_Fields(stream, " %d\n", T_Stub_Geometry_Version) &&
           Write_Fields(stream, " %d %d %d\n", t.given_lengths, t.inner_row, t.beside_stiffener) &&
           Write_Fields(stream, " %lf %lf", t.leff_1, t.leff_2) &&
           Write_Fields(stream, " %lf %lf %d %lf %lf %lf %lf %lf\n", t.e, t.e1, t.rows, t.p, t.m, t.b_p, t.m2, t.m1) &&
           Write_Fields(stream, " %d", t.rows_individually) &&
           Write_Fields(stream, " %d %lf %lf %lf", t.bolts_per_row, t.w, t.l_f, t.a_st) &&
           Write_Fields(stream, " %d", t.four_bolt_method) && Write_Fields(stream, " %lf", t.w_ext) &&
           Write_Fields(stream, " %d %d\n", t.extension_stiffener, t.free_tension_edge);
}

bool Write_Forces(std::FILE* stream, const T_STUB& t)
{
    if (!Write_Fields(stream, " %d %d %lf", t.component, t.procedure, t.F_t_Ed[0])) {
        return false;
    }
    for (int row = 1; row < t.rows && row < T_Stub_Max_Rows; ++row) {
        if (!Write_Fields(stream, " %lf", t.F_t_Ed[row])) {
            return false;
        }
    }
    return Write_Fields(stream, "\n");
}

bool Read_Geometry(std::FILE* stream, T_STUB& t)
{
    Reset_T_Stub_Geometry(&t);
    int version = 0;
    if (!Read_Int_Field(stream, version, 0, T_Stub_Geometry_Version)) {
        return false;
    }
    if (!(Read_Int_Field(stream, t.given_lengths) && Read_Int_Field(stream, t.inner_row) &&
          Read_Int_Field(stream, t.beside_stiffener) && Read_Double_Field(stream, t.leff_1) &&
          Read_Double_Field(stream, t.leff_2) && Read_Double_Field(stream, t.e) && Read_Double_Field(stream, t.e1) &&
          Read_Int_Field(stream, t.rows, 1, T_Stub_Max_Rows) && Read_Double_Field(stream, t.p) &&
          Read_Double_Field(stream, t.m) && Read_Double_Field(stream, t.b_p) && Read_Double_Field(stream, t.m2) &&
          Read_Double_Field(stream, t.m1))) {
        return false;
    }
    if (version >= 1 && !Read_Int_Field(stream, t.rows_individually)) {
        return false;
    }
    if (version >= 2 && !(Read_Int_Field(stream, t.bolts_per_row) && Read_Double_Field(stream, t.w) &&
                          Read_Double_Field(stream, t.l_f) && Read_Double_Field(stream, t.a_st))) {
        return false;
    }
    if (version >= 3 && !Read_Int_Field(stream, t.four_bolt_method)) {
        return false;
    }
    if (version >= 4 && !Read_Double_Field(stream, t.w_ext)) {
        return false;
    }
    if (version >= 5 && !Read_Int_Field(stream, t.extension_stiffener)) {
        return false;
    }
    return version < 6 || Read_Int_Field(stream, t.free_tension_edge);
}

bool Read_Forces(std::FILE* stream, T_STUB& t, int version)
{
    if (!(Read_Int_Field(stream, t.component) && Read_Int_Field(stream, t.procedure) &&
          Read_Double_Field(stream, t.F_t_Ed[0]))) {
        return false;
    }
    if (version >= 1) {
        for (int row = 1; row < t.rows; ++row) {
            if (!Read_Double_Field(stream, t.F_t_Ed[row])) {
                return false;
            }
        }
    }
    return true;
}

/// The options behind the forces, by the version that introduced each.
bool Read_Options(std::FILE* stream, T_STUB& t, int version)
{
    if (version <= 1) {
        t.flange.L = t.flange.B;
        t.flange.B = 0.0;
    }
    if (version <= 2) {
        t.backing_plate = t.t_bp > Backing_Plate_Min_Thickness ? 1 : 0;
    } else if (!Read_Int_Field(stream, t.backing_plate)) {
        return false;
    }
    if (version <= 3) {
        t.t_2 = 0.0;
    } else if (!Read_Double_Field(stream, t.t_2)) {
        return false;
    }
    if (version <= 4) {
        Reset_Plate(&t.stub);
        t.ih2 = 0;
        t.stub.L = t.l_f;
    } else if (Read_Plate(stream, &t.stub) != 0 || !Read_Double_Field(stream, t.t_w) ||
               !Read_Int_Field(stream, t.ih2)) {
        return false;
    }
    return (version < 6 || Read_Int_Field(stream, t.weld_check_off)) &&
           (version < 7 || Read_Int_Field(stream, t.l_stub)) &&
           (version < 8 || Read_Int_Field(stream, t.one_bolt_in_extension)) &&
           (version < 9 || Read_Double_Field(stream, t.l_stub_ratio));
}

} // namespace

int Write_T_Stub(std::FILE* stream, const T_STUB* t_stub)
{
    if (stream == nullptr || t_stub == nullptr) {
        return 1;
    }
    const T_STUB& t = *t_stub;
    STEEL_PLATE backing;
    Reset_Plate(&backing);
    backing.T = t.t_bp;
    const bool written = Write_Fields(stream, " %d\n", T_Stub_Version) && Write_Geometry(stream, t) &&
                         Write_Plate(stream, &t.flange) == 0 && Write_Plate(stream, &backing) == 0 &&
                         Write_Fastener(stream, &t.fastener) == 0 && Write_Forces(stream, t) &&
                         Write_Fields(stream, " %d", t.backing_plate) && Write_Fields(stream, " %lf\n", t.t_2) &&
                         Write_Plate(stream, &t.stub) == 0 &&
                         Write_Fields(stream, " %lf %d %d %d %d %lf\n", t.t_w, t.ih2, t.weld_check_off, t.l_stub,
                                      t.one_bolt_in_extension, t.l_stub_ratio);
    return written ? 0 : 1;
}

int Read_T_Stub(std::FILE* stream, T_STUB* t_stub)
{
    if (stream == nullptr || t_stub == nullptr) {
        return 1;
    }
    T_STUB& t = *t_stub;
    int version = 0;
    if (!Read_Record_Version(stream, version, T_Stub_Version) || !Read_Geometry(stream, t)) {
        return 1;
    }
    STEEL_PLATE backing;
    Reset_Plate(&backing);
    if (Read_Plate(stream, &t.flange) != 0 || Read_Plate(stream, &backing) != 0 ||
        Read_Fastener(stream, &t.fastener) != 0) {
        return 1;
    }
    t.t_bp = backing.T;
    if (!Read_Forces(stream, t, version) || !Read_Options(stream, t, version)) {
        return 1;
    }
    // The web welds are checked by the joint's weld check; the one-bolt rule of the extension belongs to the first
    // edition of EN 1993-1-8 only.
    t.weld_check_off = 1;
    if (EC3_NAD_Version != 0) {
        t.one_bolt_in_extension = 0;
    }
    return 0;
}
