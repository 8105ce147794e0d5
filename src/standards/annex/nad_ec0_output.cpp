/*
 * Prints the EN 1990 factors of the current national annex as tables written into a list file
 * through text records and layout directives. The entry function asks for the buildings and the
 * bridges separately and prints each part only when its rule is shown. Both parts put the partial
 * factors of the four situations in two pairs of tables side by side, then the combination
 * factors. The columns work through one stored height: it is stored before the left table and
 * restored before the right one, so the steps of a pair must keep their order. Rows are matched to
 * their labels by index alone.
 */
#include "standards/annex/nad_ec0_output.h"

#include "host/print/list_directives.h"
#include "report/text/paragraph_writer.h"
#include "standards/annex/nad_ec0.h"
#include "standards/annex/nad_list.h"
#include "standards/annex/nad_program_definitions.h"
#include "standards/annex/nad_record.h"

#include <string>

namespace {

// The Eurocode number and the two item numbers are the arguments by which NAD_Rule_Shown decides
// about each part.
constexpr int Eurocode_0 = 0;
constexpr int Buildings_Item = 0;
constexpr int Bridges_Item = 1;

constexpr unsigned Table_Flags = 896;
constexpr float Heading_Reserve_CM = 6.0f;
constexpr float Table_Gap_CM = -0.5f;
constexpr int Relative_Move = 1;
constexpr int Below_Lowest = 4;
constexpr int Full_Width = 1;
/// Margin mode of the right column of a pair.
constexpr int Right_Column = 65537;
// Left edge of the right column in the building part, half a centimetre further right than in the
// bridge part.
constexpr float Building_Right_Column_CM = 9.5f;
/// The text width of the page, cm.
constexpr float Text_Width_CM = 17.0f;
// Serves the partial factors and the railway table. The road and footbridge tables get a right
// margin of 17 - 9 = 8 cm from it, so that they end at 9 cm.
constexpr float Bridge_Right_Column_CM = 9.0f;
/// The slot of the height at which a pair of tables starts.
constexpr int Pair_Slot = 4;
/// Room kept on the page before a table starts, cm: its height, so that no table breaks.
constexpr float Second_Pair_Reserve_CM = 5.0f;
// Requested just before the combination table, which is one column wide and needs no stored
// height.
constexpr float Building_Combination_Reserve_CM = 8.0f;
constexpr float Road_and_Foot_Reserve_CM = 11.0f;
constexpr float Rail_Combination_Reserve_CM = 12.0f;

// The values index the first dimension of Building_Gamma and Bridge_Gamma as well as
// Situation_Lines, so the three orders must stay the same.
enum EC0_SITUATION : int
{
    PERSISTENT = 0,
    ACCIDENTAL = 1,
    SEISMIC = 2,
    SERVICEABILITY = 3,
};

// Each line brings its own line break, so the record that prints it adds none.
constexpr const char* Situation_Lines[EC0_Situations] = {
    "  der ständigen und vorübergehenden Bemessungssituation\n",
    "  der außergewöhnlichen Bemessungssituation\n",
    "  der Erdbebenbemessungssituation\n",
    "  der Gebrauchstauglichkeits- und Ermüdungsnachweise\n",
};

// In the order of the second index of Building_Gamma; a label moved here would stand beside the
// factors of another action.
constexpr const char* Building_Actions[EC0_Building_Actions] = {
    "ständige Lasten", "veränderliche Lasten", "Flüssigkeitsdruck/Maschinenlasten",
    "Zwang",           "Vorspannung",          "außergewöhnliche Einwirkungen",
    "Erdbeben"};
/// The building action kinds of each situation's table: 1 to 5, with the accidental
/// action in the accidental and the earthquake in the seismic table.
constexpr int Building_Common_Actions = 5;
// This index and the next serve both the label and the factor of the additional row.
constexpr int Building_Accidental_Action = 5;
constexpr int Building_Earthquake = 6;

// Labels for the bridge action kinds 0 to 10, in the order of the second index of Bridge_Gamma.
constexpr const char* Bridge_Actions[] = {"ständige Lasten",
                                          "Vorspannung linear",
                                          "Vorspannung nichtlinear",
                                          "Vorspannung lokal",
                                          "Setzung linear",
                                          "Setzung nichtlinear",
                                          "Straßenverkehr",
                                          "Fußgängerverkehr",
                                          "Schienenverkehr Lastgruppe 11 bis 31",
                                          "Schienenverkehr Lastgr. 16, 17, SW/2",
                                          "veränderliche Lasten"};
constexpr int Bridge_Printed_Actions = 11;
// Kind 12 lies beyond the label list, so its row is printed by itself after the loop, with the
// label given there.
constexpr int Bridge_Temperature = 12;

constexpr const char* Categories[EC0_Building_Categories] = {"Wohn-, Büroräume",
                                                             "Versammlungs-, Verkaufsräume",
                                                             "Lagerräume",
                                                             "Fahrzeuge bis 30 kN",
                                                             "Fahrzeuge bis 160 kN",
                                                             "Dächer",
                                                             "Schnee/Eis bis 1000 m ü.NN",
                                                             "Schnee/Eis über 1000 m ü.NN",
                                                             "Wind",
                                                             "Temperatur",
                                                             "Baugrundsetzungen",
                                                             "sonstige Einwirkungen"};
// The climatic, settlement and other actions have no category letter, but their empty texts keep
// the column filled. The blanks inside the single letters centre them under the pairs such as "A,
// B".
constexpr const char* Category_Letters[EC0_Building_Categories] = {"A, B", "C, D", "  E ", "  F ", "  G ", "  H ",
                                                                   "",     "",     "",     "",     "",     ""};

// Row r labels Road_Psi[r]; the order is that of the annex text.
constexpr const char* Road_Rows[EC0_Road_Rows] = {"gr1a Doppelachse",
                                                  "gr1a Gleichmäßig verteilte Last",
                                                  "gr1a Geh- und Radwegbelastung",
                                                  "gr1b (Einzelachse)",
                                                  "gr2 (Horizontalkräfte)",
                                                  "gr3 (Gehwegbelastung)",
                                                  "gr4 (LM4 - Menschengedränge)",
                                                  "gr5 (LM5 - Spezialfahrzeuge)",
                                                  "Wind ständige Bemessungssituation",
                                                  "Temperatur",
                                                  "Baugrundsetzungen",
                                                  "Temperaturlasten",
                                                  "Schneelasten (Bauzeit)",
                                                  "Lasten aus Bauausführung"};
constexpr const char* Foot_Rows[EC0_Foot_Rows] = {"gr1╬\\ ╬r", "Q╬\\fwk╬r",  "gr2╬\\ ╬r", "F╬\\wk╬r",
                                                  "T╬\\k╬r",   "Q╬\\Sn,k╬r", "Q╬\\c╬r"};

/// A railway row: its label, a second label line, and the form of its values.
enum RAIL_FORM : int
{
    RAIL_PLAIN, ///< ψ0 ψ1 ψ2
    RAIL_TRACK, ///< ψ0, the track factor a in place of ψ1, ψ2
    RAIL_WIDE,  ///< a label with mark-up, in a wider field
    RAIL_WIDER, ///< the same, two characters wider
};
struct RAIL_ROW
{
    // The label stands on the line with the values and is padded to the width that Form selects.
    const char* Label;
    // Continues a long label on a line without values; nullptr when one line is enough.
    const char* Second_Line;
    RAIL_FORM Form;
};
// Row r labels Rail_Psi[r]. A new label needs the form that fits its mark-up: RAIL_WIDE for four
// such characters, RAIL_WIDER for six, otherwise the values leave their columns.
constexpr RAIL_ROW Rail_Rows[EC0_Rail_Rows] = {
    {"LM 71", nullptr, RAIL_TRACK},
    {"SW/0", nullptr, RAIL_TRACK},
    {"SW/2", nullptr, RAIL_PLAIN},
    {"Unbeladener Zug", nullptr, RAIL_PLAIN},
    {"HSLM", nullptr, RAIL_PLAIN},
    {"Seitenstoß", nullptr, RAIL_PLAIN},
    {"Lasten auf Dienstwege", nullptr, RAIL_PLAIN},
    {"Betriebslastenzug", nullptr, RAIL_PLAIN},
    {"Horizontaler Erddruck infolge", "Überschreitung der Verkehrslasten", RAIL_TRACK},
    {"Aerodynamische Einwirkungen", nullptr, RAIL_PLAIN},
    {"gr11 (LM 71 + SW/0)", nullptr, RAIL_PLAIN},
    {"gr12 (LM 71 + SW/0)", nullptr, RAIL_PLAIN},
    {"gr13 (Bremsen/Anfahren)", nullptr, RAIL_PLAIN},
    {"gr14 (Zentrifugalkraft/Seitenstoß)", nullptr, RAIL_PLAIN},
    {"gr15 (unbeladener Zug)", nullptr, RAIL_PLAIN},
    {"gr16 (SW/2)", nullptr, RAIL_PLAIN},
    {"gr17 (SW/2)", nullptr, RAIL_PLAIN},
    {"gr21 (LM 71 +SW/0)", nullptr, RAIL_PLAIN},
    {"gr22 (LM 71 +SW/0)", nullptr, RAIL_PLAIN},
    {"gr23 (Bremsen/Anfahren)", nullptr, RAIL_PLAIN},
    {"gr24 (Zentrifugalkraft/Seitenstoß)", nullptr, RAIL_PLAIN},
    {"gr26 (SW/2)", nullptr, RAIL_PLAIN},
    {"gr27 (SW/2)", nullptr, RAIL_PLAIN},
    {"gr31 (LM 71 +SW/0)", nullptr, RAIL_PLAIN},
    {"Aerodynamische Einwirkungen", nullptr, RAIL_PLAIN},
    {"Allgemeine Lasten aus", "Instandhaltung für Dienstgehwege", RAIL_PLAIN},
    {"F╬\\wk╬r   ", nullptr, RAIL_WIDE},
    {"F╬\\W╬/**   ╬r", nullptr, RAIL_WIDER},
    {"T╬\\k╬r   ", nullptr, RAIL_WIDE},
    {"Q╬\\Sn,k╬r (Bauausführung)   ", nullptr, RAIL_WIDE},
    {"Q╬\\c╬r   ", nullptr, RAIL_WIDE},
};

/// A partial-factor table of one design situation.
struct GAMMA_TABLE
{
    // The last number of the first line is the count of the positions on the second. The positions
    // follow from the row format: one blank and a label of 33 characters end at 34, and a blank
    // with a five-character number leads to 40. A changed label width must change this line too.
    const char* Column_Line; ///< the column line with its positions
    const char* Header;      ///< the header format, with the label column's width
    const char* Row;         ///< the row format
};
constexpr GAMMA_TABLE Building_Table = {"1 0 -1 -1 2\n 34 40\n", " %-33s  └╬\\Fsup╬r └╬\\Finf╬r\n",
                                        " %-33s %5.2lf %5.2lf\n"};
// Four characters wider than the building table: 1 + 37 = 38 and 38 + 6 = 44.
constexpr GAMMA_TABLE Bridge_Table = {"1 0 -1 -1 2\n 38 44\n", " %-37s  └╬\\Fsup╬r └╬\\Finf╬r\n",
                                      " %-37s %5.2lf %5.2lf\n"};

// Leaves the table open: the caller adds the rows and must close it with "#END_OF_TEXT". The
// situation is used as an index without a check and must be 0 to 3.
void Begin_Gamma_Table(std::FILE* file, const GAMMA_TABLE& table, int situation)
{
    Print_OLI_Record(file, "#SHOWTABLE\n0 1 1\n ╬HTeilsicherheitsfaktoren für Einwirkungen\n%s",
                     Situation_Lines[situation]);
    Print_OLI_Record(file, "%s", table.Column_Line);
    // The header is itself a format and must take exactly one text, the heading of the label
    // column.
    Print_OLI_Record(file, table.Header, "Einwirkungsart");
}

// The row format of the table must take a text and two doubles, in this order.
void Write_Gamma_Row(std::FILE* file, const GAMMA_TABLE& table, const char* label, const EC0_GAMMA_PAIR& pair)
{
    Print_OLI_Record(file, table.Row, label, pair.Sup, pair.Inf);
}

// Prints five rows for the persistent and serviceability situations and six for the accidental and
// seismic ones.
void Print_Building_Gamma_Table(std::FILE* file, const NAD_EC0& b, int situation)
{
    Begin_Gamma_Table(file, Building_Table, situation);
    for (int action = 0; action < Building_Common_Actions; ++action) {
        Write_Gamma_Row(file, Building_Table, Building_Actions[action], b.Building_Gamma[situation][action]);
    }
    // The additional action has factors other than zero only in its own situation by default. With
    // -1 the row is omitted, so the persistent table does not show an earthquake with 0.00 and
    // 0.00.
    const int extra = situation == ACCIDENTAL ? Building_Accidental_Action
                      : situation == SEISMIC  ? Building_Earthquake
                                              : -1;
    if (extra >= 0) {
        Write_Gamma_Row(file, Building_Table, Building_Actions[extra], b.Building_Gamma[situation][extra]);
    }
    Print_OLI_Record(file, "#END_OF_TEXT\n");
}

// Prints twelve rows in every situation, kinds 0 to 10 and then the temperature. Its signature
// matches that of the building table, since Print_Gamma_Table_Pairs calls either one through a
// pointer.
void Print_Bridge_Gamma_Table(std::FILE* file, const NAD_EC0& b, int situation)
{
    Begin_Gamma_Table(file, Bridge_Table, situation);
    for (int action = 0; action < Bridge_Printed_Actions; ++action) {
        Write_Gamma_Row(file, Bridge_Table, Bridge_Actions[action], b.Bridge_Gamma[situation][action]);
    }
    Write_Gamma_Row(file, Bridge_Table, "Temperatur", b.Bridge_Gamma[situation][Bridge_Temperature]);
    Print_OLI_Record(file, "#END_OF_TEXT\n");
}

void Print_Title(std::FILE* file, const char* title)
{
    // The local string keeps the name alive while the record is printed from its c_str.
    const std::string annex = Current_NAD_Name();
    Print_OLI_Record(file, "#SHOWTABLE\n1 1 0\n %s\n %s\n0 0 -1 -1\n#END_OF_TEXT\n", title, annex.c_str());
}

/// Starts the right column of a pair at the height of the left one.
void To_Right_Column(std::FILE* file, float left_cm)
{
    // Needs a height stored in the slot before the left table was printed; the margin then moves
    // the text sideways.
    OLI_restoreYPosition(file, Pair_Slot);
    OLI_setMarginsCM(file, Right_Column, left_cm, 0);
}

/// Goes below both columns of a pair, back to the full width.
void Below_Pair(std::FILE* file)
{
    // The right table may end above or below the left one: beside the persistent table with five
    // rows stands the accidental one with six. The next text must clear the longer of them.
    OLI_setYPositionCM(file, Below_Lowest, 0);
    OLI_setMarginsCM(file, Full_Width, 0, 0);
}

/// The partial factors of the four situations: persistent beside accidental, then seismic
/// beside serviceability, each pair starting at one height.
void Print_Gamma_Table_Pairs(std::FILE* file, const NAD_EC0& b,
                             void (*print_table)(std::FILE*, const NAD_EC0&, int situation), float right_column_cm)
{
    // The caller has already reserved room for the heading and the first pair, so none is
    // requested here.
    OLI_setYPositionCM(file, Relative_Move, Table_Gap_CM);
    OLI_storeYPosition(file, Pair_Slot);
    OLI_setMarginsCM(file, Full_Width, 0, 0);
    print_table(file, b, PERSISTENT);
    To_Right_Column(file, right_column_cm);
    print_table(file, b, ACCIDENTAL);
    Below_Pair(file);
    // Must come before the height is stored. If the page changed between the two tables of a pair,
    // the stored height would belong to the page before.
    OLI_reserveSpaceCM(file, Second_Pair_Reserve_CM);
    // Reuses the slot, which is free again once the first pair is complete.
    OLI_storeYPosition(file, Pair_Slot);
    print_table(file, b, SEISMIC);
    To_Right_Column(file, right_column_cm);
    print_table(file, b, SERVICEABILITY);
    Below_Pair(file);
}

// One table over the full width with four value columns, the last taken from Building_Psi_2_E and
// explained by the line under the heading.
void Print_Building_Combination(std::FILE* file, const NAD_EC0& b)
{
    Print_OLI_Record(file, "#SHOWTABLE\n0 1 1\n ╬HKombinationsbeiwerte\n");
    Print_OLI_Record(file,
                     " Die Werte in der ©╬\\2E╬r-Spalte sind die ©╬\\2╬r-Werte für die Erdbebenbemessungssituation\n");
    Print_OLI_Record(file, "1 0 -1 -1 4\n 30 41 47 53\n");
    Print_OLI_Record(file, " %-30s %-10s  ©╬\\0╬r    ©╬\\1╬r    ©╬\\2╬r    ©╬\\2E╬r \n", "Einwirkung", "Kategorie");
    for (int c = 0; c < EC0_Building_Categories; ++c) {
        const EC0_PSI& psi = b.Building_Psi[c];
        // The index c joins four arrays: name, letters, ψ triple and ψ2,E. With the built-in
        // values, row 6 (snow up to 1000 m) prints 0.50, 0.20, 0.00 and 0.50.
        Print_OLI_Record(file, " %-30s   %-5s   %5.2lf %5.2lf %5.2lf %5.2lf\n", Categories[c], Category_Letters[c],
                         psi.Psi_0, psi.Psi_1, psi.Psi_2, b.Building_Psi_2_E[c]);
    }
    Print_OLI_Record(file, "#END_OF_TEXT\n");
}

// Runs the building part from title to footnote. The flags and the reserve come first so that they
// apply to the title and the first pair together.
void Print_Buildings(std::FILE* file, const NAD_EC0& b)
{
    OLI_setFlags(file, Table_Flags);
    OLI_reserveSpaceCM(file, Heading_Reserve_CM);
    Print_Title(file, "Lastfaktoren (Hochbau) des nationalen Anhangs");
    Print_Gamma_Table_Pairs(file, b, Print_Building_Gamma_Table, Building_Right_Column_CM);
    OLI_reserveSpaceCM(file, Building_Combination_Reserve_CM);
    Print_Building_Combination(file, b);
    Print_OLI_Record(file, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
    Print_OLI_Record(file, " ╬HAnmerkung:╬r Flüssigkeitsdruck/Maschinenlasten, Zwang sowie Baugrundsetzungen, sonstige "
                           "Einwirkungen\n");
    Print_OLI_Record(file, "            sind nicht Teil der EN 1990 (Eurocode).\n#END_OF_TEXT\n");
    OLI_resetMaxMargin(file);
}

// Shared by the road and footbridge tables. The heading is padded to label_width and the rows to
// row_width; the two differ only when the labels contain mark-up. The columns text must end with a
// line break, and labels and rows must both have at least count entries.
void Print_Psi_Table(std::FILE* file, const char* title, const char* columns, int label_width,
                     const char* const* labels, const EC0_PSI* rows, int count, int row_width)
{
    Print_OLI_Record(file, "#SHOWTABLE\n0 1 0\n ╬H%s\n%s", title, columns);
    Print_OLI_Record(file, " %-*s   ©╬\\0╬r    ©╬\\1╬r    ©╬\\2╬r \n", label_width, "Einwirkung");
    for (int r = 0; r < count; ++r) {
        Print_OLI_Record(file, " %-*s %5.2lf %5.2lf %5.2lf\n", row_width, labels[r], rows[r].Psi_0, rows[r].Psi_1,
                         rows[r].Psi_2);
    }
    Print_OLI_Record(file, "#END_OF_TEXT\n");
}

// Has its own loop instead of Print_Psi_Table because the row format changes from row to row.
void Print_Rail_Combination(std::FILE* file, const NAD_EC0& b)
{
    Print_OLI_Record(file, "#SHOWTABLE\n0 1 0\n ╬HKombinationsbeiwerte Eisenbahnbrücken\n1 0 -1 -1 3\n 35 41 47\n");
    Print_OLI_Record(file, " %-34s   ©╬\\0╬r    ©╬\\1╬r    ©╬\\2╬r \n", "Einwirkung");
    for (int r = 0; r < EC0_Rail_Rows; ++r) {
        const RAIL_ROW& row = Rail_Rows[r];
        const EC0_PSI& psi = b.Rail_Psi[r];
        switch (row.Form) {
        case RAIL_TRACK:
            // ψ1 of these rows is the track factor a, printed below the table.
            Print_OLI_Record(file, " %-34s %5.2lf   a   %5.2lf\n", row.Label, psi.Psi_0, psi.Psi_2);
            break;
        case RAIL_PLAIN:
            Print_OLI_Record(file, " %-34s %5.2lf %5.2lf %5.2lf\n", row.Label, psi.Psi_0, psi.Psi_1, psi.Psi_2);
            break;
        case RAIL_WIDE:
            Print_OLI_Record(file, " %-38s %5.2lf %5.2lf %5.2lf\n", row.Label, psi.Psi_0, psi.Psi_1, psi.Psi_2);
            break;
        case RAIL_WIDER:
            // This label has a third mark, ╬/, and so six mark-up characters: 34 + 6 = 40.
            Print_OLI_Record(file, " %-40s %5.2lf %5.2lf %5.2lf\n", row.Label, psi.Psi_0, psi.Psi_1, psi.Psi_2);
            break;
        }
        // The values already stand beside the first label line, so the continuation is printed
        // alone.
        if (row.Second_Line != nullptr) {
            Print_OLI_Record(file, " %-34s\n", row.Second_Line);
        }
    }
    Print_OLI_Record(file, "#END_OF_TEXT\n");
}

// Explains the letter a that the RAIL_TRACK rows show in the ψ1 column. Entry 0 is for one loaded
// track, 1 for two, 2 for three or more; the built-in values print as 0.80, 0.70 and 0.60.
void Print_Track_Factors(std::FILE* file, const NAD_EC0& b)
{
    const double* a = b.Track_Factor;
    Print_OLI_Record(file, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
    Print_OLI_Record(file, " ╬Ha ╬r %4.2lf wenn nur 1 Gleis belastet wird\n", a[0]);
    Print_OLI_Record(file, "    %4.2lf wenn 2 Gleise gleichzeitig belastet werden\n", a[1]);
    Print_OLI_Record(file, "    %4.2lf wenn 3 oder mehrere Gleise gleichzeitig\n    belastet werden\n", a[2]);
    Print_OLI_Record(file, "#END_OF_TEXT\n");
}

void Print_Bridges(std::FILE* file, const NAD_EC0& b)
{
    OLI_setFlags(file, Table_Flags);
    OLI_reserveSpaceCM(file, Heading_Reserve_CM);
    // The general heading of the national annexes is printed here only when not all rules are
    // shown.
    if (NAD_Show_All_Rules() == 0) {
        Print_OLI_Record(file, "#SHOWTABLE\n1 0 0\n Nationale Anhänge zu den Eurocodes\n0 0 -1 -1\n#END_OF_TEXT\n");
    }
    Print_Title(file, "Lastfaktoren (Brückenbau) des nationalen Anhangs");
    Print_Gamma_Table_Pairs(file, b, Print_Bridge_Gamma_Table, Bridge_Right_Column_CM);
    // Room first: a height stored before a page break cannot be returned to.
    OLI_reserveSpaceCM(file, Road_and_Foot_Reserve_CM);
    // Marks the top of the road table, to which the railway table returns after both left tables
    // are done.
    OLI_storeYPosition(file, Pair_Slot);
    // The road and footbridge tables end where the railway table starts beside them.
    OLI_setMarginsCM(file, Full_Width, 0, Text_Width_CM - Bridge_Right_Column_CM);
    // These labels have no mark-up, so heading and rows share the width of 33; the positions
    // follow as 33 + 1 = 34, then 40 and 46.
    Print_Psi_Table(file, "Kombinationsbeiwerte Straßenbrücken", "1 0 -1 -1 3\n 34 40 46\n", 33, Road_Rows, b.Road_Psi,
                    EC0_Road_Rows, 33);
    Print_Psi_Table(file, "Kombinationsbeiwerte Fußgängerbrücken", "1 0 -1 -1 3\n 34 40 46\n", 33, Foot_Rows,
                    b.Foot_Psi, EC0_Foot_Rows, 37);
    To_Right_Column(file, Bridge_Right_Column_CM);
    OLI_reserveSpaceCM(file, Rail_Combination_Reserve_CM);
    Print_Rail_Combination(file, b);
    Print_Track_Factors(file, b);
    OLI_setMarginsCM(file, Full_Width, 0, 0);
    OLI_resetMaxMargin(file);
}

} // namespace

// Returns 1 only when the bridge tables were printed. The result is 0 without a file or a block,
// and also when the building tables alone were printed.
int Print_NAD_EC0_Parameters(std::FILE* file)
{
    const NAD_EC0* block = Get_NAD_EC0();
    if (file == nullptr || block == nullptr) {
        return 0;
    }
    // The two parts are independent: hidden building tables do not keep the bridges from being
    // printed.
    if (NAD_Rule_Shown(Eurocode_0, Buildings_Item) != 0) {
        Print_Buildings(file, *block);
    }
    if (NAD_Rule_Shown(Eurocode_0, Bridges_Item) == 0) {
        return 0;
    }
    Print_Bridges(file, *block);
    return 1;
}
