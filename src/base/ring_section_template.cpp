/*
 * Writes a ring as up to four concentric circles of points, each under its own control line,
 * behind a fixed comment block. The radii of the reinforcement circles are derived from the two
 * edges and their covers. One point count and one kind of reinforcement apply to the whole file.
 */
#include "base/ring_section_template.h"

#include "base/file_sheet.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

constexpr int Default_Points = 32;
/// Below this opening radius in cm the section is solid.
constexpr double Smallest_Opening = 0.01;

constexpr const char* Comment_Lines[] = {
    "#Kommentar\n",
    " Die Daten sind steuerwortbezogen abzulegen. Die Steuerworte werden mit '#' am Anfang einer Zeile\n",
    " eingeleitet. Der Text im Anschluss an das Steuerwort wird ignoriert.\n",
    " In den folgenden Zeilen k÷nnen bis zu 6 verschiedene Argumente folgen, die mittels eines Leerzeichens,\n",
    " Semikolons oder Zeilenumbruchs getrennt sind. Es wird bis zum nõchsten Steuerwort gelesen.\n",
    "\n",
};

// The points start at (radius, 0) and follow at equal angles; the first is not repeated at the
// end. Radius 10 with 4 points gives, but for rounding, (10, 0), (0, 10), (-10, 0) and (0, -10).
void Write_Circle(std::FILE* file, const char* control_line, double radius, int points)
{
    std::fputs(control_line, file);
    for (int k = 0; k < points; ++k) {
        // Evaluated from the left in double, so k / points is never an integer division.
        const double angle = 2 * std::numbers::pi * k / points;
        std::fprintf(file, " %f %f\n", radius * std::cos(angle), radius * std::sin(angle));
    }
    std::fputs("\n", file);
}

} // namespace

int Write_Ring_Section_Template(double outer_radius, double opening_radius, double outer_cover, double inner_cover,
                                int line_reinforcement, int points)
{
    std::FILE* file = Open_File_by_Sheet(File_Sheet_Write);
    if (file == nullptr) {
        return 0;
    }
    points = points < 1 ? Default_Points : points;
    for (const char* line : Comment_Lines) {
        std::fputs(line, file);
    }
    Write_Circle(file, "#Berandung (je 2 Argumente: y-,z-Koordinate in cm)\n", outer_radius, points);
    // The outer cover is measured inwards: radius 50 with cover 5 puts the bars at 45.
    Write_Circle(file,
                 line_reinforcement != 0 ? "#Linienbewehrungszug 1 (je 2 Argumente: y-,z-Koordinate in cm)\n"
                                         : "#Einzelbewehrungsgruppe 1 (je 2 Argumente: y-,z-Koordinate in cm)\n",
                 outer_radius - outer_cover, points);
    // At exactly 0.01 or below, the second reinforcement group is left out together with the
    // opening.
    if (opening_radius > Smallest_Opening) {
        Write_Circle(file, "#Aussparung (je 2 Argumente: y-,z-Koordinate in cm)\n", opening_radius, points);
        // The inner cover is measured outwards from the opening, into the section: opening 20 with
        // cover 5 gives 25.
        Write_Circle(file,
                     line_reinforcement != 0 ? "#Linienbewehrungszug 2 (je 2 Argumente: y-,z-Koordinate in cm)\n"
                                             : "#Einzelbewehrungsgruppe 2 (je 2 Argumente: y-,z-Koordinate in cm)\n",
                     opening_radius + inner_cover, points);
    }
    std::fclose(file);
    return 1;
}
