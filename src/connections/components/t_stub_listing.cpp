#include "connections/components/t_stub_listing.h"

#include "connections/components/component_text.h"
#include "connections/components/four_bolt_lengths.h"
#include "report/text/paragraph_writer.h"
#include "report/text/verdict_marks.h"
#include "standards/materials/concrete_values.h"
#include "standards/materials/material_texts.h"

using components_detail::INDENTED_BLOCK;
using components_detail::To_kN;

namespace {

constexpr double Min_Thickness = 0.1; ///< mm
constexpr int No_Shear_Plane_Line = -1;

template <typename... ARGS>
void Line(std::FILE* list, const char* format, ARGS... values)
{
    Write_OLI_Text(list, format, OLI_Line_Prefix, values...);
}

void Print_Plates(const T_STUB& t, std::FILE* list, int detail)
{
    const bool four = t.bolts_per_row == 4;
    const bool thesis = four && t.four_bolt_method == FOUR_BOLT_THESIS;
    Line(list, "%s╬HT-Stummelflansch╬r mit ");
    int mask = PLATE_CHECK_THICKNESS | PLATE_CHECK_MATERIAL;
    if (t.component == T_STUB_EXTENSION || thesis) {
        mask |= PLATE_CHECK_LENGTH;
    }
    Print_Plate(&t.flange, list, mask, detail, "f");
    if (!four && t.component == T_STUB_COLUMN_FLANGE && t.backing_plate != 0) {
        const INDENTED_BLOCK block(true);
        Line(list, "%sVerstärkungsblech mit ");
        Write_OLI_Text(list, "Dicke t╬\\p╬r = %.1lf mm\n", t.t_bp);
    }
    if (four) {
        Line(list, "%s╬HZugsteife╬r mit ");
        int stub_mask = PLATE_CHECK_THICKNESS | PLATE_CHECK_MATERIAL;
        if (t.component != T_STUB_COLUMN_FLANGE && thesis) {
            stub_mask |= PLATE_CHECK_LENGTH;
        }
        Print_Plate(&t.stub, list, stub_mask, detail, "st");
    }
}

void Print_Bolts_and_Loads(const T_STUB& t, std::FILE* list, int detail)
{
    Line(list, "%s╬HVerbindungsmittel\n");
    {
        const INDENTED_BLOCK block(true);
        Print_Fastener(&t.fastener, No_Shear_Plane_Line, 0, list, detail);
        if (t.t_2 > Min_Thickness) {
            Line(list, "%sDicke des Anschlussblechs t╬\\2╬r = %.1lf mm\n", t.t_2);
        }
    }
    if (t.loads_given == 0) {
        return;
    }
    Line(list, "%s╬HBelastung\n");
    const INDENTED_BLOCK block(true);
    for (int row = 0; row < t.rows && row < T_Stub_Max_Rows; ++row) {
        Line(list, "%sBemessungswert der Zugkraft je Schraube ");
        if (t.rows > 1) {
            Write_OLI_Text(list, "in Reihe %d ", row + 1);
        }
        Write_OLI_Text(list, "F╬\\t,Ed╬r = %.1lf kN\n", t.F_t_Ed[row] * To_kN);
    }
}

void Print_Component(const T_STUB& t, std::FILE* list)
{
    if (t.given_lengths != 0) {
        return;
    }
    if (t.component == T_STUB_END_PLATE) {
        Line(list, "%sNachweis des Anschlussblechs (Stirnblech) zwischen den Trägerflanschen\n");
    } else if (t.component == T_STUB_EXTENSION) {
        Line(list, "%sNachweis des überstehenden Teils des Anschlussblechs (Stirnblech)\n");
        if (t.extension_stiffener != 0) {
            Line(list, "%szusätzliche Steife im Stirnblechüberstand:");
            Write_OLI_Text(list, "  Die Höhe der Steife sollte der Überstandhöhe entsprechen.\n");
            Line(list, "%s  Die Dicke der Steife sollte nicht kleiner sein als die Trägerstegdicke.\n");
        }
    } else {
        Line(list, "%sNachweis des Stützenflanschs\n");
    }
}

void Print_Bolts_per_Row(const T_STUB& t, std::FILE* list)
{
    if (t.bolts_per_row == 4) {
        Line(list, "%sAnzahl Schrauben je Schraubenreihe n╬\\sr╬r = %d", t.bolts_per_row);
        if (t.inner_row != 0 && t.beside_stiffener != 0) {
            Write_OLI_Text(list, " (%s-Anschluss)", t.ih2 != 0 ? "IH2" : "IH4");
        }
        Write_OLI_Text(list, "\n");
        Line(list, "%sBerechnungsmethode nach %s\n", Get_Four_Bolt_Method_Source(t.four_bolt_method));
    } else {
        Line(list, "%sAnzahl Schrauben je Schraubenreihe n╬\\sr╬r = %d\n", t.bolts_per_row);
    }
    if (t.bolts_per_row != 4 || t.four_bolt_method == FOUR_BOLT_THESIS) {
        Line(list, "%sAnwendung von Verfahren %d\n", t.procedure + 1);
    }
}

void Print_Given_Lengths(const T_STUB& t, std::FILE* list)
{
    if (t.bolts_per_row == 4) {
        Line(list, "%sAbstand der Schraubenachsen voneinander w = %.1lf mm\n", t.w);
        Line(list, "%sAbstand der Schraubenachse zum seitlichen Rand des Stirnblechs e = %.1lf mm\n", t.e);
        Line(list, "%sAbstand der Schraubenachse zum Steganschnitt des Trägers m = %.1lf mm\n", t.m);
        if (t.beside_stiffener != 0) {
            Line(list, "%sAbstand der Schraubenachse zum Flanschanschnitt des Trägers m╬\\2╬r = %.1lf mm\n", t.m2);
        }
    } else {
        Line(list, "%sAbstand der Schraubenachse zum Flanschrand e = %.1lf mm\n", t.e);
        Line(list, "%sAbstand der Schraubenachse zum Steganschnitt m = %.1lf mm\n", t.m);
    }
    Line(list, "%sWirksame Länge des T-Stummels für Modus 1 ▓l╬\\eff,1╬r = %.1lf mm\n", t.leff_1);
    Line(list, "%sWirksame Länge des T-Stummels für Modus 2 ▓l╬\\eff,2╬r = %.1lf mm\n", t.leff_2);
}

void Print_Rows(const T_STUB& t, std::FILE* list)
{
    const bool column = t.component == T_STUB_COLUMN_FLANGE;
    if (t.rows == 1) {
        Line(list, "%sSchraubenreihe (2 Schrauben je Reihe) einzeln betrachtet (n╬\\b╬r = 1)\n");
        Line(list, t.inner_row != 0 ? "%sinnere Schraubenreihe" : "%säußere Schraubenreihe");
        if (column && t.beside_stiffener != 0) {
            Write_OLI_Text(list, " neben einer Steife");
        } else if (!column && t.inner_row != 0 && t.beside_stiffener != 0) {
            Write_OLI_Text(list, " neben dem Trägerzugflansch");
        } else if (!column && t.inner_row == 0 && t.free_tension_edge != 0) {
            Write_OLI_Text(list, " am freien Zugrand");
        }
        Write_OLI_Text(list, "\n");
        return;
    }
    if (column) {
        Line(list, "%sAnzahl Schraubenreihen (%d Schrauben je Reihe) n╬\\b╬r = %d\n", t.bolts_per_row, t.rows);
    } else {
        Line(list, "%sAnzahl Schraubenreihen (2 Schrauben je Reihe) n╬\\b╬r = %d\n", t.rows);
    }
    Line(list, "%sAbstand der Schraubenreihen voneinander p = %.1lf mm\n", t.p);
    Line(list, t.rows_individually != 0 ? "%sSchraubenreihe einzeln betrachtet\n"
                                        : "%sSchraubenreihe als Teil einer Gruppe von Schraubenreihen betrachtet\n");
    if (t.beside_stiffener != 0) {
        Line(list, column ? "%sEine (innere) Schraubenreihe befindet sich neben einer Steife\n"
                          : "%sEine (innere) Schraubenreihe befindet sich neben dem Trägerzugflansch\n");
    }
}

void Print_Computed_Lengths(const T_STUB& t, std::FILE* list)
{
    const bool four = t.bolts_per_row == 4;
    if (four) {
        if (t.component == T_STUB_EXTENSION) {
            Line(list, "%sSchweißnahtdicke am Trägerzugflansch a╬\\st╬r = %.1lf mm\n", t.a_st);
        }
        Line(list, "%sAbstand der Schraubenachsen voneinander w = %.1lf mm\n", t.w);
    }
    if (t.component == T_STUB_EXTENSION) {
        Line(list, "%sAbstand der Schraubenachse zum seitlichen Rand des Anschlussblechs e = %.1lf mm\n", t.e);
        Line(list, "%sAbstand der Schraubenachse zum Zugrand des Anschlussblechs e╬\\1╬r = %.1lf mm\n", t.e1);
        Line(list, "%sAbstand der Schraubenachse zum Anschnitt des Trägerzugflanschs m╬\\1╬r = %.1lf mm\n", t.m1);
        return;
    }
    if (t.component == T_STUB_END_PLATE) {
        Line(list, "%sAbstand der Schraubenachse zum seitlichen Rand des Anschlussblechs e = %.1lf mm\n", t.e);
        if (t.e1 > Min_Thickness) {
            Line(list,
                 "%sAbstand der Schraubenachse zum freien Ende des Anschlussblechs (Endreihe) e╬\\1╬r = %.1lf mm\n",
                 t.e1);
        }
        Line(list, "%sAbstand der Schraubenachse zum Steganschnitt des Trägers m = %.1lf mm\n", t.m);
        if (t.beside_stiffener != 0) {
            Line(list, "%sAbstand der Schraubenachse zum Flanschanschnitt des Trägers m╬\\2╬r = %.1lf mm\n", t.m2);
        }
        if (four) {
            Line(list, "%sDicke des T-Stummelstegs t╬\\w╬r = %.1lf mm\n", t.t_w);
        }
    } else {
        Line(list, "%sAbstand der Schraubenachse zum Flanschrand der Stütze e = %.1lf mm\n", t.e);
        Line(list, "%sAbstand der Schraubenachse zum freien Ende des Stützenflanschs (Endreihe) e╬\\1╬r = %.1lf mm\n",
             t.e1);
        Line(list, "%sAbstand der Schraubenachse zum Steganschnitt der Stütze m = %.1lf mm\n", t.m);
        if (t.beside_stiffener != 0) {
            Line(list, "%sAbstand der Schraubenachse zum Anschnitt der nächsten Stegsteife m╬\\2╬r = %.1lf mm\n", t.m2);
        }
        if (four) {
            Line(list, "%sStegdicke der Stütze t╬\\w╬r = %.1lf mm\n", t.t_w);
        }
    }
    Print_Rows(t, list);
}

} // namespace

void Print_T_Stub(const T_STUB* t_stub, std::FILE* list, int detail)
{
    if (t_stub == nullptr || list == nullptr) {
        return;
    }
    const T_STUB& t = *t_stub;
    Print_Plates(t, list, detail);
    Print_Bolts_and_Loads(t, list, detail);
    Line(list, "%s╬HNachweisparameter\n");
    const INDENTED_BLOCK block(true);
    Print_Component(t, list);
    Print_Bolts_per_Row(t, list);
    if (t.given_lengths != 0) {
        Print_Given_Lengths(t, list);
    } else {
        Print_Computed_Lengths(t, list);
    }
    if (t.l_stub != 0) {
        if (Is_L_Stub(t) == 0) {
            Write_OLI_Text(list, "\n");
            return;
        }
        Line(list, "%sBerechnung als L-Stummelflansch (auf %.0lf%% reduzierter T-Stummelflansch)\n",
             t.l_stub_ratio * 100.0);
    }
    if (t.component == T_STUB_EXTENSION && t.bolts_per_row == 2 && t.one_bolt_in_extension != 0 && t.loads_given != 0) {
        Line(list, "%sNachweis für nur eine Schraube im Überstand\n");
    }
    Write_OLI_Text(list, "\n");
}

void Print_T_Stub_Compression(const T_STUB_COMPRESSION* record, std::FILE* list, int detail)
{
    if (record == nullptr || list == nullptr) {
        return;
    }
    const T_STUB_COMPRESSION& r = *record;
    constexpr double foot_plate_c2 = 0.1;
    const bool foot_plate = r.c2 < foot_plate_c2;
    if (foot_plate) {
        Line(list, "%s╬HFußplatte╬r mit ");
        Print_Plate(&r.plate, list,
                    PLATE_CHECK_THICKNESS | PLATE_CHECK_WIDTH | PLATE_CHECK_LENGTH | PLATE_CHECK_MATERIAL, detail, "p");
    } else {
        Line(list, "%s╬HT-Stummelflansch╬r mit ");
        Print_Plate(&r.plate, list, PLATE_CHECK_THICKNESS | PLATE_CHECK_WIDTH | PLATE_CHECK_MATERIAL, detail, "f");
    }
    if (r.loads_given != 0) {
        Line(list, "%s╬HBelastung\n");
        const INDENTED_BLOCK block(true);
        Line(list, "%sBemessungswert der Druckkraft F╬\\c,Ed╬r = %.1lf kN\n", r.F_c_Ed * To_kN);
    }
    Line(list, "%s╬HNachweisparameter\n");
    const INDENTED_BLOCK block(true);
    Line(list, "%sAnschlussbeiwert ╗╬\\j╬r = %.4lf\n", r.beta_j);
    constexpr double min_factor = 0.001;
    if (r.spread_factor < min_factor) {
        Line(list, "%sLastausbreitungsfaktor n. EC 2-1-1\n");
    } else {
        Line(list, "%sLastausbreitungsfaktor A╬\\c1╬r/A╬\\c0╬r = %.3lf\n", r.spread_factor);
    }
    Line(list, "%sBeton-/Mörtelgüte ");
    STEEL_PLATE concrete;
    Reset_Plate(&concrete);
    concrete.Material = r.concrete;
    Print_Concrete_Material_Guarded(&concrete, list, detail);
    if (detail == 0 && r.concrete.User_Values == 0) {
        Write_OLI_Text(list, "  ê  f╬\\ck╬r = %.1lf N/mm²\n", r.f_ck);
    }
    if (foot_plate) {
        Line(list, "%sAusbreitungsmaß c╬\\1╬r = %.1lf mm", r.c1);
        Write_OLI_Text(list, ",  Dicke, Breite des Stützenblechs t╬\\s╬r = %.1lf mm,  b╬\\s╬r = %.1lf mm\n", r.t_s,
                       r.b_s);
    } else {
        Line(list, "%sAusbreitungsmaße c╬\\1╬r = %.1lf mm,  c╬\\2╬r = %.1lf mm", r.c1, r.c2);
        Write_OLI_Text(list, ",  Stegdicke t╬\\s╬r = %.1lf mm\n", r.t_s);
    }
}
