#pragma once
// Plate elements for the c/t classification (EN 1993-1-1, 5.5 and Table 5.2): straight runs of lines that
// buckle as one plate, with their width c, their thickness t and whether each end is supported by other plates
// (internal element) or free (outstand element). The element data are written into every line.

struct VIRE_LINE;
struct VIRE_NODE;

/// Groups the lines into plate elements. Outline mode 1 takes the fillet reductions from the line outlines and
/// leaves auxiliary lines out; negative-reduction mode 1 keeps only negative corner fractions. Returns the
/// number of elements (0 without lines).
int Build_VIRE_Plate_Elements(int outline_mode, int negative_reduction_mode);

/// The first line in list order, other than skip and other than a line between the same two nodes as line,
/// that ends at the node and runs within 0.1 rad of line's direction (either way round); null when none.
VIRE_LINE* Next_Chain_Line(const VIRE_LINE* line, const VIRE_LINE* skip, const VIRE_NODE* node);
