// The EN 1995 output tables of the annex output.

#include "host/print/list_directives.h"
#include "report/text/paragraph_writer.h"
#include "standards/annex/nad_ec5.h"
#include "standards/annex/nad_ec5_output.h"
#include "standards/annex/nad_list.h"
#include "standards/annex/nad_record.h"

#include <string>

namespace {

// Handed to OLI_setFlags once, ahead of the margins and the first table.
constexpr unsigned Table_Flags = 896;
// The caption-only tables (column line "0 0 0 0 0") close with "#END_OF_TEXT" like every
// other table: the list reader takes a column line as the start of the rows.
constexpr float Heading_Reserve_CM = 6.0f;
// Negative, so with a relative move the next table shifts up 0.5 cm towards the heading instead of
// down.
constexpr float Table_Gap_CM = -0.5f;
constexpr int Relative_Move = 1;
constexpr int Full_Width = 1;
/// The slot of the height beside which the right column starts.
constexpr int Column_Slot = 4;
/// The right column of the two-column layout, cm from the left.
constexpr float Right_Column_CM = 11.0f;
/// Back up to the height of the left column's last table.
constexpr float Below_Columns_CM = -6.2f;

// Reads the shared flag array directly, so the answer is only as fresh as the last
// Select_NAD_EC5_Output_Groups call; Print_NAD_EC5_Parameters makes that call before its first
// query. The index is not checked: EC5_GROUP_COUNT itself (9) would already lie past the end.
bool On(NAD_EC5_GROUP group)
{
    return NAD_EC5_Output_Groups[group];
}

/// The wording of a switch in the clause list: applied or not.
const char* Wording(int on, const char* applied, const char* not_applied)
{
    return on != 0 ? applied : not_applied;
}

// Besides printing the common heading, this stores the height at which the two-column layout
// starts. The store has to follow the gap correction, because the right column returns to exactly
// this height.
void Print_Heading(std::FILE* file)
{
    const std::string annex = Current_NAD_Name();
    // In the tables of this output the three numbers after "#SHOWTABLE" add up to the caption
    // lines that follow. Here 1 + 3 + 0 = 4: title, annex name, blank line and standard. A caption
    // line added or removed therefore needs its number changed too, and the annex name has to stay
    // on one line.
    Print_OLI_Record(
        file,
        "#SHOWTABLE\n1 3 0\n Ausgewählte Nachweisparameter des nationalen Anhangs\n %s\n \n DIN EN 1995-1-1 "
        "und DIN EN 1995-1-2 (EC5)\n0 0 0 0 0\n#END_OF_TEXT\n",
        annex.c_str());
    OLI_setYPositionCM(file, Relative_Move, Table_Gap_CM);
    // Slot 4 is filled under the same condition that later restores it. Group 0 also satisfies
    // Any_Table_Group, so a two-column run cannot reach the restore without having passed here.
    if (On(EC5_GROUP_BUCKLING)) {
        OLI_storeYPosition(file, Column_Slot);
    }
}

void Print_Materials(std::FILE* file, const NAD_EC5& b)
{
    // In the tables with rows, the column line starts with the number of header lines and ends
    // with the number of column positions given below it. Here that is one header line and two
    // positions, 27 and 45, which fall into the blanks before "Holzart" and "Wert". The rows are
    // padded with blanks to the same positions.
    Print_OLI_Record(file, "#SHOWTABLE\n0 1 0\n Materialsicherheitsbeiwerte\n1 0 -1 -1 2\n 27 45\n");
    Print_OLI_Record(file, " Bemessungssituation         Holzart            Wert\n");
    Print_OLI_Record(file, " ständig und vorübergehend   Vollholz           %.2f\n", b.Gamma_M_Solid);
    Print_OLI_Record(file, "                             Brettschichtholz   %.2f\n", b.Gamma_M_Glulam);
    Print_OLI_Record(file, " außergewöhnlich             alle Arten         %.2f\n", b.Gamma_M_Accidental);
    Print_OLI_Record(file, " Brandschutz                 alle Arten         %.2f\n", b.Gamma_M_Fire);
    Print_OLI_Record(file, "#END_OF_TEXT\n");
}

void Print_Modification(std::FILE* file, const NAD_EC5& b)
{
    // Each entry is a format string, paired by index with a row of K_mod and taking that row's
    // three service-class values. If EC5_Load_Duration_Classes grew beyond the five texts, this
    // would still compile and leave null pointers as formats, so texts and constant have to change
    // together.
    static constexpr const char* classes[EC5_Load_Duration_Classes] = {
        " ständig    %.2f  %.2f  %.2f\n", " lange      %.2f  %.2f  %.2f\n", " mittel     %.2f  %.2f  %.2f\n",
        " kurz       %.2f  %.2f  %.2f\n", " sehr kurz  %.2f  %.2f  %.2f\n"};
    Print_OLI_Record(file, "#SHOWTABLE\n0 1 0\n Modifikationsbeiwerte\n2 0 -1 -1 1\n 10\n");
    Print_OLI_Record(file, "            Nutzungsklasse\n KLED        1     2     3\n");
    for (int k = 0; k < EC5_Load_Duration_Classes; ++k) {
        Print_OLI_Record(file, classes[k], b.K_mod[k][0], b.K_mod[k][1], b.K_mod[k][2]);
    }
    Print_OLI_Record(file, "#END_OF_TEXT\n");
}

// One row is enough because K_def has a single index, the service class, where K_mod also has the
// load duration.
void Print_Deformation(std::FILE* file, const NAD_EC5& b)
{
    Print_OLI_Record(file, "#SHOWTABLE\n0 1 0\n Verformungsbeiwerte\n2 0 -1 -1 1\n 10\n");
    Print_OLI_Record(file, "            Nutzungsklasse\n KLED        1     2     3\n");
    Print_OLI_Record(file, " k╬\\def╬r =     %.2f  %.2f  %.2f\n", b.K_def[0], b.K_def[1], b.K_def[2]);
    Print_OLI_Record(file, "#END_OF_TEXT\n");
}

// The limits are stored as the divisor of the span and printed without decimals: a Span of 300
// gives "l/300", while 50 is padded to "l/ 50" so that the columns stay aligned.
void Print_Deflection_Limits(std::FILE* file, const NAD_EC5& b)
{
    Print_OLI_Record(file,
                     "#SHOWTABLE\n0 1 1\n Verformungsgrenzwerte\n gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2\n");
    Print_OLI_Record(file, "1 0 -1 -1 1\n 10\n Nachweis     normal    Kragarm\n");
    Print_OLI_Record(file, " w╬\\inst╬r         l/%3.0f    l/%3.0f\n", b.W_inst.Span, b.W_inst.Cantilever);
    Print_OLI_Record(file, " w╬\\fin╬r          l/%3.0f    l/%3.0f\n", b.W_fin.Span, b.W_fin.Cantilever);
    Print_OLI_Record(file, " w╬\\net,fin╬r      l/%3.0f    l/%3.0f\n", b.W_net_fin.Span, b.W_net_fin.Cantilever);
    Print_OLI_Record(file, "#END_OF_TEXT\n");
}

/// The crack factor k_cr of 6.1.7(2): the block's rule in fixed texts, not its values.
void Print_Crack_Factor(std::FILE* file, bool german_rule)
{
    Print_OLI_Record(file, "#SHOWTABLE\n0 1 2\n Rissfaktor\n");
    Print_OLI_Record(file, " Rissfaktor k╬\\cr╬r zur Festlegung der effektiven Querschnittsbreite\n");
    Print_OLI_Record(file, " bei der Ermittlung der Schubspannungen aus Querkraft\n0 0 -1 -1 0\n");
    // The wood strength appears as the symbol fv,k in the text, so nothing is computed here. A
    // changed value in the block does not alter these lines; only the choice between the two rule
    // sets does.
    if (german_rule) {
        Print_OLI_Record(file, " k╬\\cr╬r = 2.0/fv,k   für Nadelholz\n");
        Print_OLI_Record(file, " k╬\\cr╬r = 0.67       für Laubholz\n");
        Print_OLI_Record(file, " k╬\\cr╬r = 2.5/fv,k   für Brettschichtholz\n");
        Print_OLI_Record(file, " k╬\\cr╬r = 1.0        sonst\n");
    } else {
        Print_OLI_Record(file, " k╬\\cr╬r = 0.67   für Voll- und Brettschichtholz\n");
        Print_OLI_Record(file, " k╬\\cr╬r = 1.00   sonst                         \n");
    }
    Print_OLI_Record(file, "#END_OF_TEXT\n");
}

void Print_Torsion(std::FILE* file, const NAD_EC5& b)
{
    Print_OLI_Record(file, "#SHOWTABLE\n0 2 0\n Abminderungsfaktor zum Nachweis der Torsionsspannungen:\n");
    Print_OLI_Record(file, " k╬\\shape╬r = 1 + %.2f h/b, jedoch maximal %.2f\n0 0 0 0 0\n#END_OF_TEXT\n",
                     b.K_shape_Factor, b.K_shape_Max);
}

// The caption is built over three calls. The line count "3 1" covers both branches, because each
// of them adds exactly two lines; a branch with a different number of lines would break the match.
void Print_Net_Deflection(std::FILE* file, const NAD_EC5& b)
{
    Print_OLI_Record(file, "#SHOWTABLE\n0 3 1\n Ermittlung der Netto-Enddurchbiegung nach EC5 (7.2): \n");
    Print_OLI_Record(file, " w╬\\net,fin╬r = w╬\\inst╬r + w╬\\creep╬r - w╬\\c╬r   mit w╬\\inst╬r aus\n");
    // Only EC5_CHARACTERISTIC selects the first wording; every other value of the field prints the
    // quasi-permanent one.
    if (b.Net_Deflection_Combination == EC5_CHARACTERISTIC) {
        Print_OLI_Record(file, " charakteristischer Kombination\n gemäß EC5 (7.2) (2.2)...(2.5)\n");
    } else {
        Print_OLI_Record(file, " quasiständiger Kombination\n gemäß NAD Deutschland Änderung A1, (NA.A1)\n");
    }
    Print_OLI_Record(file, "0 0 0 0 0\n#END_OF_TEXT\n");
}

// Printed under the same flag that switches on the two-column layout, and after the columns have
// been closed, so that it takes the full width.
void Print_Buckling(std::FILE* file, const NAD_EC5& b)
{
    Print_OLI_Record(file, "#SHOWTABLE\n0 2 0\n Ermittlung der bezogenen Kippschlankheit beim Biegedrillknicknachweis "
                           "(nur für Brettschichtholz):\n");
    Print_OLI_Record(file, " Faktor gemäß NCI Zu 6.3.3(2) = %.2f\n0 0 0 0 0\n#END_OF_TEXT\n", b.NCI_LTB_Factor);
}

/// The rows of the partial factors γM in the clause list; the first carries "Tab. 2.3".
void Print_Gamma_M_Rows(std::FILE* file, const NAD_EC5& b)
{
    struct ROW
    {
        double Value;
        const char* Meaning;
    };
    const ROW rows[] = {
        {b.Gamma_M_Solid, "Vollholz"},
        {b.Gamma_M_Glulam, "Brettschichtholz"},
        {b.Gamma_M_CLT, "Brettsperrholz"},
        {b.Gamma_M_LVL, "LVL, Sperrholz, OSB"},
        {b.Gamma_M_Particle_Boards, "Spanplatten"},
        {b.Gamma_M_Hard_Fibreboards, "Harte Faserplatten"},
        {b.Gamma_M_Medium_Fibreboards, "Mittelharte Faserplatten"},
        {b.Gamma_M_MDF, "MDF-Faserplatten"},
        {b.Gamma_M_Soft_Fibreboards, "Weiche Faserplatten"},
        {b.Gamma_M_Connections, "Verbindungen"},
        {b.Gamma_M_Punched_Plates, "Nagelplatten"},
        {b.Gamma_M_Steel_in_Connections, "Stahl in Verbindungen"},
        {b.Gamma_M_Plasterboard, "Gipskarton, etc."},
    };
    // The last two rows belong to the German annex's rules.
    const int count = b.Rules_Flag != 0 ? 13 : 11;
    // Either start text is 14 characters wide, so the factors stand below each other whether or
    // not the row carries the table number. With a Rules_Flag of 0 the loop ends after index 10,
    // "Nagelplatten"; otherwise it runs on to steel in connections and plasterboard.
    for (int i = 0; i < count; ++i) {
        Print_OLI_Record(file, "%s└╬\\M╬r = %.2lf                     %s\n",
                         i == 0 ? " Tab. 2.3     " : "              ", rows[i].Value, rows[i].Meaning);
    }
}

// Prints one entry for each switch of the block and then closes the table that Print_Clauses
// opened. It must therefore be the last thing written into that table.
void Print_Annex_Clauses(std::FILE* file, const NAD_EC5& b)
{
    Print_OLI_Record(file, "\n");
    // The wordings are padded to 29 characters. With 14 characters for the clause number and one
    // blank behind the wording, the meaning starts at 14 + 29 + 1 = 44, below the header
    // "Bedeutung". A new wording in the entries down to 8.2.4 (1) needs the same width.
    Print_OLI_Record(file, " 3.1.3        %s Modifikationsbeiwerte\n\n",
                     Wording(b.Table_NA4, "Tabelle NA.4 anwenden        ", "Tabelle NA.4 nicht anwenden  "));
    Print_OLI_Record(file, " 8.3.2        %s f╬\\ax╬r, f╬\\head╬r für profilierte Nägel\n\n",
                     Wording(b.Table_NA15, "Tabelle NA.15 anwenden       ", "Tabelle NA.15 nicht anwenden "));
    Print_OLI_Record(file, " 8.3.1.2      %s Einschlagtiefen > 4 d\n\n",
                     Wording(b.NA11, "NA.11 anwenden               ", "NA.11 nicht anwenden         "));
    Print_OLI_Record(file, " 8.5.3 (2)    %s Gewindestangen zulassen\n\n",
                     Wording(b.Threaded_Rods, "Gewindestangen nach NAD      ", "keine Gewindestangen         "));
    Print_OLI_Record(file, " 6.3.3 (7)    %s Biegedrillknicknachweis\n\n",
                     Wording(b.LTB_after_Annex, "Biegedrillknicken nach NAD   ", "Biegedrillknicken nach EC 5  "));
    Print_OLI_Record(file, " 8.2.4 (1)    %s Verbindungsmittel\n\n",
                     Wording(b.Simplified_Fasteners, "vereinfachtes Verf. nach NAD ", "Verfahren nach EC 5          "));
    // From here on one wording fills both the value and the meaning column, so the padding sits
    // inside the text. "Abminderung der Tragf." has 22 characters and 8 blanks follow, which again
    // puts the second part at 14 + 30 = 44.
    Print_OLI_Record(file, " 9.2.4.2      %s\n (NA.20)  \n",
                     Wording(b.NA20, "Abminderung der Tragf.        bei hor. Stoß und kurzen Tafeln",
                             "Keine Abminderung der Tragf."));
    Print_OLI_Record(file, " 9.2.4.2      %s\n (NA.21)  \n",
                     Wording(b.NA21, "Erhöhung der char. Tragf.     bei Schwellenpressung um 20%",
                             "Keine Erhöhung der char. Tragf."));
    Print_OLI_Record(file, " 6.1          %s\n (NA.8.1.6)  \n",
                     Wording(b.NA816, "Abm. der Zugfestigkeit        bei sym. ausgeführten Zugverbindungen.",
                             "keine Abm. der Zugfestigkeit      bei sym. ausgeführten Zugverbindungen."));
    Print_OLI_Record(file, " 8.6          %s\n (NA.7)  \n",
                     Wording(b.NA7, "Bohrlochdurchmesser bei       Stahlteilen um 1mm erhöhen",
                             "keine Erhöhung des Bohrlochdurchmessers bei Stahlteilen"));
    Print_OLI_Record(file, "\n#END_OF_TEXT\n");
}

/// The clause list. Without the crack-factor group the crack factor follows it, so that
/// the list never leaves k_cr unstated. Nothing follows the last table: an end line
/// there would stand outside any table.
void Print_Clauses(std::FILE* file, const NAD_EC5& b)
{
    Print_OLI_Record(file, "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n");
    Print_OLI_Record(file, " Kapitel      Wert                          Bedeutung\n");
    Print_OLI_Record(file, " 2.3.1.2(2)P  %s Zuordnung von Einwirkungen zu Klassen der Lasteinwirkungsdauer\n\n",
                     Wording(b.Table_NA1, "Tabelle NA.1 anwenden        ", "Tabelle NA.1 nicht anwenden  "));
    Print_OLI_Record(file, " 2.4.1                                      Teilsicherheitsbeiwerte\n");
    Print_Gamma_M_Rows(file, b);
    const bool annex_rules = b.Rules_Flag != 0;
    // Exactly one of the branches writes the end mark: Print_Annex_Clauses does so itself, the
    // other branch does it here. The table has to be closed before the crack factor opens its own.
    if (annex_rules) {
        Print_Annex_Clauses(file, b);
    } else {
        Print_OLI_Record(file, "\n\n#END_OF_TEXT\n");
    }
    // The main function prints the crack factor when its group is on, so the opposite test here
    // keeps it from appearing twice. In this place the rule set follows Rules_Flag, not
    // Crack_Method.
    if (!On(EC5_GROUP_CRACK)) {
        Print_Crack_Factor(file, annex_rules);
    }
}

// Decides whether the common heading is printed. The loop relies on the numbering of the
// enumeration and covers groups 0 to 7; EC5_GROUP_TORSION (8) lies behind its end and does not
// bring the heading by itself.
bool Any_Table_Group()
{
    for (int group = EC5_GROUP_BUCKLING; group <= EC5_GROUP_CLAUSES; ++group) {
        if (NAD_EC5_Output_Groups[group]) {
            return true;
        }
    }
    return false;
}

} // namespace

// Selects the groups, sets up the list and then prints the tables in a fixed order, which is not
// the numeric order of the groups: torsion (8) comes before net deflection (6). The order matters
// because the steps for materials and deflection limits also move the print position and the
// margin for the tables behind them.
void Print_NAD_EC5_Parameters(std::FILE* file)
{
    const NAD_EC5* block = Get_NAD_EC5();
    if (file == nullptr || block == nullptr) {
        return;
    }
    const NAD_EC5& b = *block;
    // Has to run before the first query of a group, since the flags are shared and may still hold
    // the state of an earlier output.
    Select_NAD_EC5_Output_Groups();
    OLI_setFlags(file, Table_Flags);
    OLI_setMarginsCM(file, Full_Width, 0, 0);
    OLI_reserveSpaceCM(file, Heading_Reserve_CM);
    // Read once and used for every layout step below, so that opening and closing the columns
    // depend on the same value.
    const bool columns = On(EC5_GROUP_BUCKLING);
    if (Any_Table_Group()) {
        Print_Heading(file);
    }
    if (On(EC5_GROUP_MATERIALS)) {
        Print_Materials(file, b);
        // Goes back up to the stored height and moves the left margin to 11 cm. The tables printed
        // next stand beside the materials table until the margin is set back after the deflection
        // limits.
        if (columns) {
            OLI_restoreYPosition(file, Column_Slot);
            OLI_setMarginsCM(file, Full_Width, Right_Column_CM, 0);
        }
    }
    if (On(EC5_GROUP_MODIFICATION)) {
        Print_Modification(file, b);
    }
    if (On(EC5_GROUP_DEFORMATION)) {
        Print_Deformation(file, b);
    }
    if (On(EC5_GROUP_DEFLECTION)) {
        Print_Deflection_Limits(file, b);
        // Ends the right column: the margin returns to 0, and the relative move shifts the
        // position by -6.2 cm. The distance is a fixed number, so it has to be adjusted when rows
        // are added to or taken from the column tables.
        if (columns) {
            OLI_setMarginsCM(file, Full_Width, 0, 0);
            OLI_setYPositionCM(file, Relative_Move, Below_Columns_CM);
        }
    }
    if (On(EC5_GROUP_CRACK)) {
        // Any method other than EC5_CRACK_BLOCK_VALUES prints the German rule set.
        Print_Crack_Factor(file, b.Crack_Method != EC5_CRACK_BLOCK_VALUES);
    }
    if (On(EC5_GROUP_TORSION)) {
        Print_Torsion(file, b);
    }
    if (On(EC5_GROUP_NET_DEFLECTION)) {
        Print_Net_Deflection(file, b);
    }
    if (columns) {
        Print_Buckling(file, b);
    }
    if (On(EC5_GROUP_CLAUSES)) {
        Print_Clauses(file, b);
    }
}
