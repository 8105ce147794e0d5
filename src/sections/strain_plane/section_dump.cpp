/*
 * Writes a readable listing of a section to a C stream, with German labels. The section dump walks
 * nodes, edges, stress-strain lines and groups in turn, and each element starts with the same
 * header line, followed by its own data. Elements that refer to others print only the id or header
 * of these, so the full data stands once, in the element's own block. Nothing is modified.
 */
#include "sections/strain_plane/section_dump.h"

namespace {

// Lets an edge without a start or end node be printed, with 0 in place of the id.
int Id_of(const XMASQUE_HEADER* e)
{
    return e != nullptr ? e->id : 0;
}

} // namespace

// An element with id 7, number 3 and use count 2 prints its kind name followed by "7 (3, R2)". A
// null element prints nothing, which lets callers pass optional references unchecked. The text
// ends with a newline, so it can also complete a line begun by the caller.
void Dump_XMASQUE_Header(std::FILE* stream, const XMASQUE_HEADER* element)
{
    if (stream == nullptr || element == nullptr || element->kind == nullptr) {
        return;
    }
    std::fprintf(stream, " %s %d (%d, R%d)\n", element->kind->long_name, element->id, element->number,
                 element->use_count);
}

void Dump_XMASQUE_Node(std::FILE* stream, const XMASQUE_NODE* node)
{
    if (stream == nullptr || node == nullptr) {
        return;
    }
    Dump_XMASQUE_Header(stream, node);
    // The format keeps six significant digits: 12345.678 appears as 12345.7, so the listing cannot
    // restore exact values.
    std::fprintf(stream, "     y = %.6g, z = %.6g\n", node->y, node->z);
}

void Dump_XMASQUE_Edge(std::FILE* stream, const XMASQUE_EDGE* edge)
{
    if (stream == nullptr || edge == nullptr) {
        return;
    }
    Dump_XMASQUE_Header(stream, edge);
    std::fprintf(stream, "     type = %d, anf = %d, end = %d, stich = %.6g\n", edge->type, Id_of(edge->start),
                 Id_of(edge->end), edge->sagitta);
}

// Needs a non-null stream, since only the header call checks it; Dump_XMASQUE_Stress_Strain_Line
// does the check for pointer callers.
void Print_XMASQUE_Stress_Strain_Line(std::FILE* stream, const XMASQUE_STRESS_STRAIN_LINE& line)
{
    Dump_XMASQUE_Header(stream, &line);
    // Type and curve function come through their getters, while the built-in flag is tested
    // directly in the type word.
    std::fprintf(stream, "     typ = %d, fkt = %d (%s)\n", Get_Law_Type(line), Get_Law_Curve_Function(line),
                 (line.type_word & Law_Builtin_Flag) != 0 ? "extern" : "intern");
    std::fprintf(stream, "     name = %s\n", line.name ? line.name->c_str() : "???");
    const MATERIAL_LAW& l = line.law;
    std::fprintf(stream, "     betaD = %.6g (Druckfestigkeit in kN/m2)\n", l.betaD);
    std::fprintf(stream, "     betaZ = %.6g (Zugfestigkeit in kN/m2)\n", l.betaZ);
    std::fprintf(stream, "     epsD = %.6g (Dehnung bei Erreichen der Druckfestigkeit in mm/m)\n", l.epsD);
    std::fprintf(stream, "     epsZ = %.6g (Dehnung bei Erreichen der Zugfestigkeit in mm/m)\n", l.epsZ);
    std::fprintf(stream, "     epsu = %.6g (Grenzdehnung in mm/m)\n", l.epsu);
    std::fprintf(stream, "     epsV = %.6g (Vordehnung in mm/m)\n", l.epsV);
    std::fprintf(stream, "     exponent = %.6g (Exponent bis zum Erreichen der Rechenfestigkeit)\n", l.exponent);
    std::fprintf(stream, "     steigung = %.6g (Steigung ftd/fyk)\n", l.steigung);
}

void Dump_XMASQUE_Stress_Strain_Line(std::FILE* stream, const XMASQUE_STRESS_STRAIN_LINE* line)
{
    if (stream != nullptr && line != nullptr) {
        Print_XMASQUE_Stress_Strain_Line(stream, *line);
    }
}

// The type argument, not group->type, selects the layout, so the two can differ when called
// directly. Points and lines share the items array, where value is an area for points and a
// thickness for lines. An unknown type prints nothing.
void Dump_XMASQUE_Group_Items(std::FILE* stream, const XMASQUE_GROUP* group, int type)
{
    if (stream == nullptr || group == nullptr) {
        return;
    }
    switch (type) {
    case Group_Points:
        // The count includes empty entries, which the loop skips: three items with one empty give
        // "mit 3 Punkten" and two lines.
        std::fprintf(stream, " Querschnittspunktgruppe mit %d Punkten:\n", static_cast<int>(group->items.size()));
        for (const auto& item : group->items) {
            if (item && item->element != nullptr) {
                std::fprintf(stream, " Flaeche %.6g bei ", item->value);
                // Finishes the line started with the area, as the text before it has no newline.
                Dump_XMASQUE_Header(stream, item->element);
            }
        }
        break;
    case Group_Edges:
        std::fprintf(stream, " Querschnittsflaeche mit %d Kanten:\n", static_cast<int>(group->edges.size()));
        for (const XMASQUE_EDGE* edge : group->edges) {
            Dump_XMASQUE_Header(stream, edge);
        }
        break;
    case Group_Circle:
        // A circle without a centre is left out entirely, radius included.
        if (group->centre != nullptr) {
            std::fprintf(stream, " Querschnittskreis mit Radius %.6g und ", group->radius);
            Dump_XMASQUE_Header(stream, group->centre);
        }
        break;
    case Group_Lines:
        std::fprintf(stream, " Querschnittsliniengruppe mit %d Linien:\n", static_cast<int>(group->items.size()));
        for (const auto& item : group->items) {
            if (item && item->element != nullptr) {
                std::fprintf(stream, " Dicke %.6g bei ", item->value);
                Dump_XMASQUE_Header(stream, item->element);
            }
        }
        break;
    default:
        break;
    }
}

void Dump_XMASQUE_Group(std::FILE* stream, const XMASQUE_GROUP* group)
{
    if (stream == nullptr || group == nullptr) {
        return;
    }
    Dump_XMASQUE_Header(stream, group);
    // Names the group's stress-strain line by its header only; a group without one simply lacks
    // this row.
    Dump_XMASQUE_Header(stream, group->line);
    Dump_XMASQUE_Group_Items(stream, group, group->type);
}

// Sections, unlike groups, list each element in full, and null entries are skipped although the
// printed counts include them.
void Dump_XMASQUE_Section(std::FILE* stream, const XMASQUE_SECTION* s)
{
    if (stream == nullptr || s == nullptr) {
        return;
    }
    Dump_XMASQUE_Header(stream, s);
    // This is the numbering counter, not a count of elements; it can exceed the numbers listed
    // below after removals.
    std::fprintf(stream, " Groesste interne Elementnummer: %d\n", s->largest_number);
    std::fprintf(stream, " *** %d Querschnittsknoten ***\n", static_cast<int>(s->nodes.size()));
    for (const XMASQUE_NODE* n : s->nodes) {
        Dump_XMASQUE_Node(stream, n);
    }
    std::fprintf(stream, " *** %d Querschnittskanten ***\n", static_cast<int>(s->edges.size()));
    for (const XMASQUE_EDGE* e : s->edges) {
        Dump_XMASQUE_Edge(stream, e);
    }
    std::fprintf(stream, " *** %d Spannungsdehnungslinien ***\n", static_cast<int>(s->lines.size()));
    for (const XMASQUE_STRESS_STRAIN_LINE* l : s->lines) {
        Dump_XMASQUE_Stress_Strain_Line(stream, l);
    }
    std::fprintf(stream, " *** %d Querschnittsgruppen ***\n", static_cast<int>(s->groups.size()));
    for (const XMASQUE_GROUP* g : s->groups) {
        Dump_XMASQUE_Group(stream, g);
    }
}
