/*
 * Turns the numeric code of a standard into a short citation or into the title lines of its
 * documents. Both come from constant tables, and two module-wide selectors decide which dated
 * issue is cited: the EN 1993 edition for the codes that follow it, the concrete variant for the
 * others. The selectors keep their value between calls, so they must be set before a text is
 * requested. The citation is built in one shared buffer, whereas the title lines are pointers to
 * string literals. The German annex documents are added to a title only while the German annex is
 * the current one.
 */
#include "standards/annex/nad_designations.h"

#include "standards/annex/nad_list.h"
#include "standards/annex/nad_position_data.h"
#include "standards/annex/nad_record.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// Only the value 1 selects the alternative date; every other value acts like 0. As it starts at 1,
// code 1 is cited with "7.01" until a caller sets another variant.
int Designation_Variant = 1;
/// The last designation; overwritten by the next call.
char Designation_Text[128];
/// The last title lines (they point into the constant tables); overwritten by the next call.
const char* Title_Lines[NAD_Title_Line_Capacity];
// Chooses between the dates of the codes marked Follows_EC3_Edition: code 13 is cited with "12.10"
// at 0 and with "04.25" at 1.
int EC3_Designation_Edition = 0;

/// The host variable that publishes the EN 1993 annex version.
constexpr unsigned Eurocode_3 = 3;
/// Codes above this have neither designation nor title.
constexpr unsigned Highest_Code = 36;

/// A designation: long form, short form (null: as long), and the date by edition.
struct DESIGNATION
{
    // The key of the lookup. The codes have gaps, so an entry's position in the table is not its
    // code.
    unsigned Code;
    // A form that ends in ")" gets its date inside that parenthesis, any other form gets a
    // parenthesis of its own, so the last character matters when an entry is added.
    const char* Long_Form;
    const char* Short_Form;
    const char* Date;         ///< edition 0 / variant 0
    const char* Date_Other;   ///< edition 1 / variant 1; null: the same
    bool Follows_EC3_Edition; ///< the EN 1993 edition chooses the date, else the concrete variant
};

// Codes 2, 5, 6 and 7 share this pair of dates; a change here alters the citation of all four.
constexpr const char* Fachbericht_Date = "3.09";
constexpr const char* Fachbericht_Date_2003 = "3.03";

// This table and the one in Titles() do not cover the same codes. Codes 14, 15, 17 to 20, 28, 30
// and 35 have title lines but no entry here, so their designation is empty; codes 6 and 7 have a
// designation but no title lines. Codes 16 and 25 read the same here and differ only in their
// titles, where 16 lists three parts of DIN 18800 and 25 only the first.
constexpr DESIGNATION Designations[] = {
    {0, "DIN 1045", nullptr, "7.88", nullptr, false},
    {1, "DIN 1045-1", nullptr, "8.08", "7.01", false},
    {2, "DIN-Fachbericht 102", "DIN-Fb 102", Fachbericht_Date, Fachbericht_Date_2003, false},
    {3, "ÖNORM B 4700", "ÖN B 4700", "6.01", nullptr, false},
    {4, "EN 1992-1-1 (EC 2, Hochbau)", "EC 2", "1.11", nullptr, false},
    {5, "DIN-Fachbericht 101", "DIN-Fb 101", Fachbericht_Date, Fachbericht_Date_2003, false},
    {6, "DIN-Fachbericht 103", "DIN-Fb 103", Fachbericht_Date, Fachbericht_Date_2003, false},
    {7, "DIN-Fachbericht 104", "DIN-Fb 104", Fachbericht_Date, Fachbericht_Date_2003, false},
    {8, "DIN 1055-100", nullptr, "3.01", nullptr, false},
    {9, "DIN 1053-100", nullptr, "9.07", nullptr, false},
    {10, "EN 1992-1-2 (EC 2, Brandfall)", "EC 2-1-2", "12.10", nullptr, false},
    {11, "EN 1990 (EC 0)", "EC 0", "12.10", nullptr, false},
    {12, "EN 1993-1-1 (EC 3, Hochbau)", "EC 3-1-1", "12.10", "04.25", true},
    {13, "EN 1993-1-8 (EC 3, Anschlüsse)", "EC 3-1-8", "12.10", "04.25", true},
    {16, "DIN 18800", nullptr, "11.08", nullptr, false},
    {21, "EN 1992-2 (EC 2, Betonbrücken)", "EC 2-2", "12.10", nullptr, false},
    {22, "EN 1996-1-1 (EC 6)", "EC 6", "2.13", nullptr, false},
    {23, "EN 1991 (EC 1)", "EC 1", "12.10", nullptr, false},
    {24, "EN 1993-1-5 (EC 3, Plattenbeulen)", "EC 3-1-5", "10.19", "04.25", true},
    {25, "DIN 18800", nullptr, "11.08", nullptr, false},
    {26, "EN 1993-1-9 (EC 3, Ermüdung)", "EC 3-1-9", "12.10", nullptr, false},
    {27, "EN 1993-6 (EC 3, Kranbahnen)", "EC 3-6", "12.10", nullptr, false},
    {29, "EN 1999-1-1 (EC 9)", "EC 9-1-1", "3.14", nullptr, false},
    {31, "EN 1993-1-2 (EC 3, Brandfall)", "EC 3-1-2", "12.10", nullptr, false},
    {32, "EN 1991-1-2 (EC 1, Brandfall)", "EC 1-1-2", "12.10", nullptr, false},
    {33, "prEN 1993-1-14 (EC 3, FE-Methoden)", "prEC 3-1-14", "9.23", nullptr, false},
    {34, "EN 1992-4 (EC 2, Verankerungen)", "EC 2-4", "4.19", nullptr, false},
    {36, "EN 1993-1-3 (EC 3, Profiltafeln)", "EC 3-1-3", "12.10", "04.25", true},
};

/// DIN 1045-1:2001-07 is cited with its second correction.
constexpr unsigned Code_DIN_1045_1 = 1;
// This text already contains its dates, so it replaces the assembled citation as a whole and
// nothing is appended to it.
constexpr const char* DIN_1045_1_Corrected = "DIN 1045-1 (7.01) mit Ber.2 (6.05)";

/// Title lines of a code; the lines of the German annex documents come last.
struct TITLE
{
    // A code may occur twice, once for edition 0 and once for edition 1, as codes 1, 12, 13, 24
    // and 36 do. Otherwise a single entry with -1 serves both.
    int Code;
    int Edition; ///< -1 any; else the EN 1993 edition or the concrete variant it needs
    // Owned copies: an initializer_list member would point into arrays that die with the table's initialiser.
    std::vector<const char*> Lines;
    // Kept apart from Lines because these are given out only under the German annex; empty for
    // standards that have no such document in the table.
    std::vector<const char*> German_Lines;
};

// Gives access to the title table by reference. The vectors hold pointers to string literals, so a
// line handed to a caller stays valid for the whole run of the program.
const std::vector<TITLE>& Titles()
{
    // Built at the first call and kept from then on, so the cost arises once and no other static
    // object needs to be initialised before it. The search takes the first entry that fits, so an
    // entry with edition -1 placed before a dated one of the same code would hide it.
    static const std::vector<TITLE> titles = {
        {0,
         -1,
         {"DIN 1045 Beton und Stahlbeton: Bemessung und Ausführung, Ausgabe Juli 1988",
          "Erläuterungen zu DIN 1045 Beton und Stahlbeton, Ausgabe 07.88,",
          "  Heft 400, Deutscher Ausschuss für Stahlbeton, Beuth Verlag GmbH, 1989"},
         {}},
        {1,
         0,
         {"DIN 1045-1 Tragwerke aus Beton, Stahlbeton und Spannbeton, Teil 1: Bemessung und Konstruktion,",
          "  Ausgabe August 2008",
          "Erläuterungen zu DIN 1045-1, Heft 525, Deutscher Ausschuss für Stahlbeton, Beuth Verlag GmbH, 2010"},
         {}},
        {1,
         1,
         {"DIN 1045-1 Tragwerke aus Beton, Stahlbeton und Spannbeton, Teil 1: Bemessung und Konstruktion,",
          "  Ausgabe Juli 2001.  Berichtigung 2 zur DIN 1045-1 (7.01), Juni 2005",
          "Erläuterungen zu DIN 1045-1, Heft 525, Deutscher Ausschuss für Stahlbeton, Beuth Verlag GmbH, 2003",
          "Berichtigung 1 zum DAfStb-Heft 525, Mai 2005"},
         {}},
        {2, -1, {"DIN-Fachbericht 102: Betonbrücken, März 2009"}, {}},
        {3,
         -1,
         {"ÖNORM B 4700 Stahlbetontragwerke: EUROCODE-nahe Berechnung, Bemessung und konstruktive Durchbildung.",
          "  Österreichisches Normungsinstitut, Ausgabe: 2001-06-01"},
         {}},
        {4,
         -1,
         {"EN 1992-1-1, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetonbauteilen -",
          "  Teil 1-1: Allgemeine Bemessungsregeln und Regeln für den Hochbau;",
          "  Deutsche Fassung EN 1992-1-1:2004 + AC:2010, Ausgabe Januar 2011"},
         {"EN 1992-1-1/NA, Nationaler Anhang zur EN 1992-1-1, Ausgabe April 2013"}},
        {5, -1, {"DIN-Fachbericht 101: Einwirkungen auf Brücken, März 2009"}, {}},
        {8,
         -1,
         {"DIN 1055-100 Einwirkungen auf Tragwerke - Teil 100:",
          "  Grundlagen der Tragwerksplanung, Sicherheitskonzept und Bemessungsregeln, Ausgabe März 2001"},
         {}},
        {9,
         -1,
         {"DIN 1053-100 Mauerwerk - Berechnung auf Grundlage des semiprobabilistischen Sicherheitskonzepts,",
          "  Ausgabe September 2007"},
         {}},
        {10,
         -1,
         {"EN 1992-1-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -",
          "  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;",
          "  Deutsche Fassung EN 1992-1-2:2004 + AC:2008, Ausgabe Dezember 2010"},
         {"EN 1992-1-2/NA, Nationaler Anhang zur EN 1992-1-2, Ausgabe Dezember 2010"}},
        {11,
         -1,
         {"EN 1990, Eurocode 0: Grundlagen der Tragwerksplanung;",
          "  Deutsche Fassung EN 1990:2002 + A1:2005 + A1:2005/AC:2010, Ausgabe Dezember 2010"},
         {"EN 1990/NA, Nationaler Anhang zur EN 1990, Ausgabe Dezember 2010"}},
        {12,
         0,
         {"EN 1993-1-1, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -",
          "  Teil 1-1: Allgemeine Bemessungsregeln und Regeln für den Hochbau;",
          "  Deutsche Fassung EN 1993-1-1:2005 + AC:2009, Ausgabe Dezember 2010",
          "  EN 1993-1-1/A1, Ergänzungen zur EN 1993-1-1, Ausgabe Juli 2014"},
         {"EN 1993-1-1/NA, Nationaler Anhang zur EN 1993-1-1, Ausgabe Oktober 2022"}},
        {12,
         1,
         {"EN 1993-1-1, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -",
          "  Teil 1-1: Allgemeine Bemessungsregeln und Regeln für den Hochbau;",
          "  Deutsche Fassung EN 1993-1-1:2022, Ausgabe April 2025"},
         {"EN 1993-1-1/NA, Nationaler Anhang zur EN 1993-1-1, Ausgabe April 2026"}},
        {13,
         0,
         {"EN 1993-1-8, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -",
          "  Teil 1-8: Bemessung von Anschlüssen;",
          "  Deutsche Fassung EN 1993-1-8:2005 + AC:2009, Ausgabe Dezember 2010"},
         {"EN 1993-1-8/NA, Nationaler Anhang zur EN 1993-1-8, Ausgabe November 2020"}},
        {13,
         1,
         {"EN 1993-1-8, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -",
          "  Teil 1-8: Bemessung von Anschlüssen;  Deutsche Fassung EN 1993-1-8:2024, Ausgabe April 2025"},
         {"EN 1993-1-8/NA, Nationaler Anhang zur EN 1993-1-8, Ausgabe April 2026"}},
        {14, -1, {"DIN 4085, Baugrund - Berechnung des Erddrucks, August 2017"}, {}},
        {15, -1, {"DIN 1054, Baugrund - Sicherheitsnachweise im Erd- und Grundbau, April 2021"}, {}},
        {16,
         -1,
         {"DIN 18800-1: Stahlbauten - Teil 1: Bemessung und Konstruktion, Ausgabe November 2008",
          "DIN 18800-2: Stahlbauten - Teil 2: Stabilitätsfälle - Knicken von Stäben und Stabwerken,",
          "  Ausgabe November 2008",
          "DIN 18800-3: Stahlbauten - Teil 3: Stabilitätsfälle - Plattenbeulen, Ausgabe November 2008"},
         {}},
        {17,
         -1,
         {"DIN 1052 Teil 1: Holzbauwerke - Berechnung und Ausführung, Ausgabe April 1988",
          "DIN 1052-1/A 1 Holzbauwerke - Teil 1: Berechnung und Ausführung - Änderung 1, Ausgabe Oktober 1996"},
         {}},
        {18,
         -1,
         {"DIN 1052: Entwurf, Berechnung und Bemessung von Holzbauwerken - Allgemeine Bemessungsregeln",
          "  und Bemessungsregeln für den Hochbau, Ausgabe Dezember 2008"},
         {}},
        {19,
         -1,
         {"EN 1995-1-1, Eurocode 5: Bemessung und Konstruktion von Holzbauten -",
          "  Teil 1-1: Allgemeines - Allgemeine Regeln und Regeln für den Hochbau;",
          "  Deutsche Fassung EN 1995-1-1:2004 + AC:2006 + A1:2008, Ausgabe Dezember 2010"},
         {"EN 1995-1-1/NA, Nationaler Anhang zur EN 1995-1-1, Ausgabe Dezember 2010",
          "DIN 1052-10: Herstellung und Ausführung von Holzbauwerken -",
          "  Teil 10: Ergänzende Bestimmungen, Ausgabe Mai 2012"}},
        {20,
         -1,
         {"EN 1995-1-2, Eurocode 5: Bemessung und Konstruktion von Holzbauten -",
          "  Teil 1-2: Allgemeine Regeln - Tragwerksbemessung für den Brandfall;",
          "  Deutsche Fassung EN 1995-1-2:2004 + AC:2009, Ausgabe Dezember 2010"},
         {"EN 1995-1-2/NA, Nationaler Anhang zur EN 1995-1-2, Ausgabe Dezember 2010"}},
        {21,
         -1,
         {"EN 1992-2, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -",
          "  Teil 2: Betonbrücken - Bemessungs- und Konstruktionsregeln;",
          "  Deutsche Fassung EN 1992-2:2005 + AC:2008, Ausgabe Dezember 2010"},
         {"EN 1992-2/NA, Nationaler Anhang zur EN 1992-2, Ausgabe April 2013"}},
        {22,
         -1,
         {"EN 1996-1-1, Eurocode 6: Bemessung und Konstruktion von Mauerwerksbauten -",
          "  Teil 1-1: Allgemeine Regeln für bewehrtes und unbewehrtes Mauerwerk;",
          "  Deutsche Fassung EN 1996-1-1:2005 + A1:2012, Ausgabe Februar 2013"},
         {"EN 1996-1-1/NA, Nationaler Anhang zur EN 1996-1-1, Ausgabe Dezember 2019"}},
        {23,
         -1,
         {"EN 1991, Eurocode 1: Einwirkungen auf Tragwerke;", "  Deutsche Fassung EN 1991:2010, Ausgabe Dezember 2010"},
         {"EN 1991/NA, Nationaler Anhang zur EN 1991, Ausgabe Dezember 2010"}},
        {24,
         0,
         {"EN 1993-1-5, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -",
          "  Teil 1-5: Plattenförmige Bauteile;  Deutsche Fassung EN 1993-1-5:2006 + AC:2009 + A1:2017 + A2:2019, "
          "Ausgabe Oktober 2019"},
         {"EN 1993-1-5/NA, Nationaler Anhang zur EN 1993-1-5, Ausgabe Dezember 2010"}},
        {24,
         1,
         {"EN 1993-1-5, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -",
          "  Teil 1-5: Plattenförmige Bauteile;  Deutsche Fassung EN 1993-1-5:2024, Ausgabe April 2025"},
         {"EN 1993-1-5/NA, Nationaler Anhang zur EN 1993-1-5, Ausgabe April 2026"}},
        {25, -1, {"DIN 18800-1: Stahlbauten - Teil 1: Bemessung und Konstruktion, Ausgabe November 2008"}, {}},
        {26,
         -1,
         {"EN 1993-1-9, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-9: Ermüdung;",
          "  Deutsche Fassung EN 1993-1-9:2006 + AC:2009, Ausgabe Dezember 2010"},
         {"EN 1993-1-9/NA, Nationaler Anhang zur EN 1993-1-9, Ausgabe Dezember 2010"}},
        {27,
         -1,
         {"EN 1993-6, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 6: Kranbahnen;",
          "  Deutsche Fassung EN 1993-6:2007 + AC:2009, Ausgabe Dezember 2010"},
         {"EN 1993-6/NA, Nationaler Anhang zur EN 1993-6, Ausgabe Dezember 2010"}},
        {28,
         -1,
         {"EN 1991-3, Eurocode 1: Einwirkungen auf Tragwerke -",
          "  Teil 3: Einwirkungen infolge von Kranen und Maschinen;",
          "  Deutsche Fassung EN 1991-3:2006, Ausgabe Dezember 2010"},
         {"EN 1991-3/NA, Nationaler Anhang zur EN 1991-3, Ausgabe Dezember 2010"}},
        {29,
         -1,
         {"EN 1999-1-1, Eurocode 9: Bemessung und Konstruktion von Aluminiumtragwerken -",
          "  Teil 1-1: Allgemeine Bemessungsregeln;",
          "  Deutsche Fassung EN 1999-1-1:2007 + A1:2009 + A2:2013, Ausgabe März 2014"},
         {"EN 1999-1-1/NA, Nationaler Anhang zur EN 1999-1-1, Ausgabe Mai 2013",
          "EN 1999-1-1/NA - A1:2014 + A2:2015 + A3:2015, Änderungen"}},
        {30,
         -1,
         {"DAfStb-Richtlinie: Betonbau beim Umgang mit wassergefährdenden Stoffen (WU-Richtlinie)",
          "  Ausgabe Dezember 2017"},
         {}},
        {31,
         -1,
         {"EN 1993-1-2, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - Teil 1-2: Allgemeine Regeln -",
          "  Tragwerksbemessung für den Brandfall; Deutsche Fassung EN 1993-1-2, Ausgabe Dezember 2010"},
         {"EN 1993-1-2/NA, Nationaler Anhang zur EN 1993-1-2, Ausgabe Dezember 2010"}},
        {32,
         -1,
         {"EN 1991-1-2, Eurocode 1: Einwirkungen auf Tragwerke - Teil 1-2: Allgemeine Einwirkungen -",
          "  Brandeinwirkungen auf Tragwerke; Deutsche Fassung EN 1991-1-2, Ausgabe Dezember 2010"},
         {"EN 1991-1-2/NA, Nationaler Anhang zur EN 1991-1-2, Ausgabe September 2015"}},
        {33,
         -1,
         {"prEN 1993-1-14, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -",
          "  Teil 1-14: Bemessung mithilfe von Finite-Element-Berechnung;",
          "  Deutsche und englische Fassung prEN 1993-1-14:2023, Ausgabe September 2023"},
         {}},
        {34,
         -1,
         {"EN 1992-4, Eurocode 2: Bemessung und Konstruktion von Stahlbeton- und Spannbetontragwerken -",
          "  Teil 4: Bemessung der Verankerung von Befestigungen in Beton;",
          "  Deutsche Fassung EN 1992-4:2018, Ausgabe April 2019"},
         {"EN 1992-4/NA, Nationaler Anhang zur EN 1992-4, Ausgabe April 2019"}},
        {35,
         -1,
         {"EN 1993-1-13, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -",
          "  Teil 1-13: Träger mit großen Stegöffnungen;", "  Deutsche Fassung EN 1993-1-13:2024, Ausgabe April 2025"},
         {"EN 1993-1-13/NA, Nationaler Anhang zur EN 1993-1-13, Ausgabe April 2026"}},
        {36,
         0,
         {"EN 1993-1-3, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -",
          "  Teil 1-3: Kaltgeformte Bauteile und Profiltafeln;",
          "  Deutsche Fassung EN 1993-1-3:2006 + AC:2009, Ausgabe Dezember 2010"},
         {"EN 1993-1-3/NA, Nationaler Anhang zur EN 1993-1-3, Ausgabe Dezember 2010"}},
        {36,
         1,
         {"EN 1993-1-3, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -",
          "  Teil 1-3: Kaltgeformte Bauteile und Profiltafeln;",
          "  Deutsche Fassung EN 1993-1-3:2024, Ausgabe April 2025"},
         {"EN 1993-1-3/NA, Nationaler Anhang zur EN 1993-1-3, Ausgabe April 2026"}},
    };
    return titles;
}

/// Codes whose titles depend on the EN 1993 edition; code 1 depends on the concrete variant.
bool Title_Follows_EC3_Edition(int code)
{
    // These are the same four codes that carry Follows_EC3_Edition in the designation table, and
    // the two must stay in step; otherwise citation and title could name different issues of one
    // standard. A code with dated titles that is missing here is selected by the concrete variant
    // instead: with the starting values, variant 1 and edition 0, it would show its edition 1
    // title.
    return code == 12 || code == 13 || code == 24 || code == 36;
}

// Null means that the code has no designation, which also happens for codes within the permitted
// range, such as 14.
const DESIGNATION* Find_Designation(unsigned code)
{
    // A linear search is needed because the codes have gaps; the table cannot be indexed by code.
    for (const DESIGNATION& designation : Designations) {
        if (designation.Code == code) {
            return &designation;
        }
    }
    return nullptr;
}

} // namespace

// Stores the value without checking it and returns it unchanged. It affects later calls only: a
// citation already in the buffer keeps its date.
int Set_Designation_Variant(int variant)
{
    Designation_Variant = variant;
    return variant;
}

int Get_Designation_Variant()
{
    return Designation_Variant;
}

// Changes the edition for the texts of this module alone. Follow_EC3_NAD_Version also publishes
// the version to the host, so use that one when both have to agree.
int Set_EC3_Designation_Edition(int edition)
{
    EC3_Designation_Edition = edition;
    return edition;
}

int Get_EC3_Designation_Edition()
{
    return EC3_Designation_Edition;
}

// Looks the code up, picks the form, then the date, and joins them in the shared buffer. Code 13
// in edition 1 gives "EN 1993-1-8 (EC 3, Anschlüsse, 04.25)" in the long form and "EC 3-1-8
// (04.25)" in the short one. The result is never null, but the next call overwrites it, so a
// caller that needs two designations at once must copy the first.
const char* Standard_Designation(unsigned code, int with_date, int short_form)
{
    // A reference to the array rather than a pointer, so that sizeof(text) below is the full 128
    // bytes and not the size of a pointer.
    char(&text)[sizeof(Designation_Text)] = Designation_Text;
    // Clears the previous citation first, so that an unknown code returns an empty text and not
    // the last result.
    text[0] = '\0';
    const DESIGNATION* designation = code <= Highest_Code ? Find_Designation(code) : nullptr;
    if (designation == nullptr) {
        return text;
    }
    // Entries without a short form fall back to the long one, so a request for the short form of
    // code 16 still yields "DIN 18800".
    const char* form =
        short_form != 0 && designation->Short_Form != nullptr ? designation->Short_Form : designation->Long_Form;
    if (with_date == 0) {
        std::snprintf(text, sizeof(text), "%s", form);
        return text;
    }
    // The entry itself names its selector: code 24 looks at the EN 1993 edition, while code 26,
    // also a part of EN 1993, looks at the concrete variant and has just one date.
    const int selector = designation->Follows_EC3_Edition ? EC3_Designation_Edition : Designation_Variant;
    // An entry without a second date keeps its first one for either selector value, so code 26 is
    // cited with "12.10" in every case.
    const char* date =
        selector == 1 && designation->Date_Other != nullptr ? designation->Date_Other : designation->Date;
    // Applies only to the long form with a date in variant 1. The short form goes on to the
    // general rule and gives "DIN 1045-1 (7.01)", and variant 0 gives "DIN 1045-1 (8.08)".
    if (code == Code_DIN_1045_1 && Designation_Variant == 1 && short_form == 0) {
        std::snprintf(text, sizeof(text), "%s", DIN_1045_1_Corrected);
        return text;
    }
    // The length is in bytes, as is the precision of "%.*s" below, so umlauts in the form do not
    // shift the cut. Only the closing parenthesis is left out; it is written again after the date.
    const std::size_t length = std::strlen(form);
    if (length > 0 && form[length - 1] == ')') {
        // "EN 1993-1-8 (EC 3, Anschlüsse)" takes its date inside the parenthesis.
        std::snprintf(text, sizeof(text), "%.*s, %s)", static_cast<int>(length - 1), form, date);
    } else {
        std::snprintf(text, sizeof(text), "%s (%s)", form, date);
    }
    return text;
}

// Fills the caller's array with the title lines of one code and returns how many were set. Code 13
// in edition 0 gives its 3 lines plus 1 annex line under the German annex, thus 4, and in edition
// 1 it gives 2 + 1 = 3. The array must have room for NAD_Title_Line_Capacity pointers, because all
// of its slots are written whatever the count.
int NAD_Document_Title(int code, const char* lines[NAD_Title_Line_Capacity])
{
    static const char* const empty = "";
    // Compared by content with strcmp, since equal names need not share an address. Asked anew at
    // each call, so a change of annex takes effect at once.
    const bool german = std::strcmp(Current_NAD_Name(), NAD_Name_Germany) == 0;
    // All slots are preset before the code is examined, so those beyond the returned count hold a
    // valid pointer too and none is left over from an earlier call.
    for (int i = 0; i < NAD_Title_Line_Capacity; ++i) {
        lines[i] = empty;
    }
    // The code is signed here, so negative values are turned away as well. The return value is 1
    // for a code outside the range, but 0 for a code within it that has no entry, such as 6.
    if (code < 0 || code > static_cast<int>(Highest_Code)) {
        return 1;
    }
    const int selector = Title_Follows_EC3_Edition(code) ? EC3_Designation_Edition : Designation_Variant;
    // Reduces the selector to the two editions used in the table. Any value but 1 counts as 0, the
    // same rule by which Standard_Designation picks its date.
    const int edition = selector == 1 ? 1 : 0;
    int count = 0;
    for (const TITLE& title : Titles()) {
        // An entry with edition -1 fits every selector; a dated one must match exactly. For code
        // 12 with edition 1 the first entry is skipped and the second one taken.
        if (title.Code != code || (title.Edition >= 0 && title.Edition != edition)) {
            continue;
        }
        for (const char* line : title.Lines) {
            // Lines beyond the capacity are dropped without notice, and the count never exceeds
            // it. The longest entry is code 19 under the German annex with 3 + 3 = 6 lines, so a
            // smaller capacity would cut its title.
            if (count < NAD_Title_Line_Capacity) {
                lines[count++] = line;
            }
        }
        // Added after the standard's own lines, so when space runs short the annex documents are
        // the first to be lost.
        for (const char* line : title.German_Lines) {
            if (german && count < NAD_Title_Line_Capacity) {
                lines[count++] = line;
            }
        }
        // One entry is the complete title; going on could only append a second one for the same
        // code.
        break;
    }
    for (int i = 0; i < NAD_Title_Line_Capacity; ++i) {
        Title_Lines[i] = lines[i];
    }
    return count;
}

// Sets the edition for designations and titles and publishes the same version to the host, so that
// texts made here and readers of the host variable refer to one edition.
void Follow_EC3_NAD_Version(int version)
{
    Set_EC3_Designation_Edition(version);
    // The cast keeps 0 and 1 as they are, but a negative version would become a very large number,
    // so callers should pass only non-negative values.
    Set_NAD_Version_Env(Eurocode_3, static_cast<unsigned>(version));
}
