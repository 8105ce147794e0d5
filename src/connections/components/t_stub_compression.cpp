// The record of a T-stub in compression: reset, copy, the links of a holder, and its text form.

#include "connections/components/t_stub_compression.h"

#include "standards/materials/concrete_values.h"
#include "standards/materials/record_fields.h"

using materials_detail::Read_Double_Field;
using materials_detail::Read_Record_Version;
using materials_detail::Write_Fields;

namespace {
// Manages the life of a compression record from defaults to text and back. Reset gives a complete
// starting state and Copy builds on it; Set_T_Stub_Compression_Links adds the run-time fields,
// which the text form does not hold, so they have to be set again after reading. Write and Read
// must keep the same field order.
constexpr double Foot_Plate_c2 = 0.1; ///< mm: a smaller c2 means foot-plate mode
}

void Reset_T_Stub_Compression(T_STUB_COMPRESSION* record)
{
    if (record == nullptr) {
        return;
    }
    *record = T_STUB_COMPRESSION{};
    Reset_Plate(&record->plate);
    // The concrete defaults are set through a plate, so a temporary one is filled and only its
    // material is kept.
    STEEL_PLATE concrete;
    Reset_Plate(&concrete);
    Reset_Concrete_C20_25(&concrete);
    record->concrete = concrete.Material;
    record->f_ck = concrete.Material.Fy;
}

// The destination is reset first, so a null source leaves defaults, and the two pointers must name
// different records. The partial factors are shared by pointer, not duplicated.
void Copy_T_Stub_Compression(const T_STUB_COMPRESSION* source, T_STUB_COMPRESSION* destination)
{
    if (destination == nullptr) {
        return;
    }
    Reset_T_Stub_Compression(destination);
    if (source == nullptr) {
        return;
    }
    *destination = *source;
    Copy_Plate(&source->plate, &destination->plate);
    Copy_Steel_Material(&source->concrete, &destination->concrete);
}

// The record only points to the factors, so they must outlive its use. With c1 = 30, c2 = 40 and
// t_s = 10 mm, b_eff is 80 mm; an accepted resistance calculation replaces both lengths.
void Set_T_Stub_Compression_Links(T_STUB_COMPRESSION* record, int loads_given, int holder_mode,
                                  const PARTIAL_FACTORS* factors)
{
    if (record == nullptr) {
        return;
    }
    record->write_verdict = 1;
    record->loads_given = loads_given;
    record->holder_mode = holder_mode;
    record->partial_factors = factors;
    if (record->c2 > Foot_Plate_c2) {
        record->l_eff = record->plate.B;
        record->b_eff = record->c1 + record->c2 + record->t_s;
    } else {
        record->l_eff = record->b_eff = 0.0;
    }
}

int Write_T_Stub_Compression(std::FILE* stream, const T_STUB_COMPRESSION* record)
{
    if (stream == nullptr || record == nullptr) {
        return 1;
    }
    const T_STUB_COMPRESSION& r = *record;
    // The concrete is stored with its current strength in the place of the first thickness range.
    STEEL_MATERIAL concrete = r.concrete;
    concrete.Fy_Range1 = concrete.Fy;
    // The chain stops at the first part that fails, so the stream may then hold a partial record.
    const bool written = Write_Fields(stream, " %d\n", T_Stub_Compression_Version) &&
                         Write_Plate(stream, &r.plate) == 0 &&
                         Write_Fields(stream, " %lf %lf %lf %lf %lf %lf %lf %lf\n", r.beta_j, r.spread_factor, r.f_ck,
                                      r.F_c_Ed, r.c1, r.c2, r.t_s, r.b_s) &&
                         Write_Steel_Material(stream, &concrete) == 0;
    return written ? 0 : 1;
}

int Read_T_Stub_Compression(std::FILE* stream, T_STUB_COMPRESSION* record)
{
    if (stream == nullptr || record == nullptr) {
        return 1;
    }
    // Fields go straight into the record, so a failed read leaves it partly overwritten.
    T_STUB_COMPRESSION& r = *record;
    int version = 0;
    if (!Read_Record_Version(stream, version, T_Stub_Compression_Version) || Read_Plate(stream, &r.plate) != 0) {
        return 1;
    }
    if (!(Read_Double_Field(stream, r.beta_j) && Read_Double_Field(stream, r.spread_factor) &&
          Read_Double_Field(stream, r.f_ck) && Read_Double_Field(stream, r.F_c_Ed) && Read_Double_Field(stream, r.c1) &&
          Read_Double_Field(stream, r.c2) && Read_Double_Field(stream, r.t_s))) {
        return 1;
    }
    // Version 0 ends here; with t_s = 10, c1 = 30 and c2 = 40 mm the plate length becomes 80 mm.
    if (version == 0) {
        r.b_s = r.plate.B;
        r.plate.L = r.t_s + r.c1 + r.c2;
        return 0;
    }
    if (!Read_Double_Field(stream, r.b_s)) {
        return 1;
    }
    if (version >= 2) {
        if (Read_Steel_Material(stream, &r.concrete) != 0) {
            return 1;
        }
        // Mirrors the writer, which puts the current strength there. Version 1 leaves the concrete
        // unchanged.
        r.concrete.Fy = r.concrete.Fy_Range1;
    }
    return 0;
}
