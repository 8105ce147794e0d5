#pragma once
// The output-list texts of the records of this folder: the selected partial factors, a steel or aluminium material,
// a plate with its dimensions and material or concrete, and the description of a fastener. Each writes into an
// output list through Write_OLI_Text and writes nothing without a list or a record. Value lines of a block are
// indented by 0.3 cm. The index text (for example "p") goes into the subscripts of the symbols.

#include "standards/materials/fastener.h"
#include "standards/materials/partial_factors.h"
#include "standards/materials/steel_plate.h"

#include <cstdio>

/// Row bits of Print_Partial_Factors (0: the eleven lines of the joint, without γ_M5).
inline constexpr int FACTOR_ROWS_M0 = 0x154;
inline constexpr int FACTOR_ROWS_M1 = 0x8;
inline constexpr int FACTOR_ROWS_M2 = 0x73;
inline constexpr int FACTOR_ROW_M3 = 0x100;
inline constexpr int FACTOR_ROW_M3_SER = 0x80;
inline constexpr int FACTOR_ROW_M4 = 0x20;
inline constexpr int FACTOR_ROW_M6_SER = 0x40;
inline constexpr int FACTOR_ROW_M5 = 0x1000;
inline constexpr int FACTOR_ROW_M7 = 0x200;
inline constexpr int FACTOR_ROW_M_SER = 0x400;
inline constexpr int FACTOR_ROW_M_FI = 0x800;
inline constexpr int FACTOR_ROW_MU = 0x2000;

/// Row bits of Print_Steel_Material.
inline constexpr int MATERIAL_ROW_BETA_W = 0x2;
inline constexpr int MATERIAL_ROW_E = 0x4;
inline constexpr int MATERIAL_ROW_ALPHA_T = 0x80;

/// Print_Plate: concrete instead of steel (the other bits are those of Check_Plate).
inline constexpr int PLATE_PRINT_CONCRETE = 0x200;

/// Option bits of Print_Fastener.
inline constexpr int FASTENER_PRINT_NO_HOLE_PRELOAD = 0x8;
inline constexpr int FASTENER_PRINT_NO_SIZE = 0x20;
inline constexpr int FASTENER_PRINT_ELONGATION = 0x40;

void Print_Partial_Factors(const PARTIAL_FACTORS* factors, std::FILE* list, int rows);
void Print_Steel_Material(const STEEL_MATERIAL* material, std::FILE* list, int rows, int detail, const char* index);
void Print_Steel_Material_Guarded(const STEEL_MATERIAL* material, std::FILE* list, int rows, int detail,
                                  const char* index);
/// The strengths of all three thickness ranges.
void Print_Steel_Material_by_Thickness(const STEEL_MATERIAL* material, std::FILE* list, int rows, int detail,
                                       const char* index);
void Print_Plate(const STEEL_PLATE* plate, std::FILE* list, int mask, int detail, const char* index);
/// A plate holding concrete: its class and f_ck.
void Print_Concrete_Material(const STEEL_PLATE* plate, std::FILE* list, int detail);
void Print_Concrete_Material_Guarded(const STEEL_PLATE* plate, std::FILE* list, int detail);
/// thread >= 0 adds the shear-plane line (1 thread, 0 shank).
void Print_Fastener(const FASTENER* fastener, int thread, int options, std::FILE* list, int detail);
