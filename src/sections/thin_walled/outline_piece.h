#pragma once
// One piece of the outline of a plate line. Ten pieces run once around every line: at the start node on the
// face q = -1 (k0 node to corner, k1 corner to face), the face q = -1 itself (k2), at the end node (k3 face to
// corner, k4 corner to node), then back on the face q = +1 (k5 node to corner, k6 corner to face, k7 the face,
// k8 face to corner, k9 corner to node). Together the outlines of all lines tile the true cross-section with
// its fillets, rounded plate corners and oblique end cuts.

#include <cstdint>

struct VIRE_LINE;

/// Bits of VIRE_OUTLINE_PIECE::flags.
enum VIRE_OUTLINE_FLAG : std::uint32_t
{
    Outline_Unset = 0x80000000u,      ///< unset, or degenerate (start = end)
    Outline_Border = 0x40000000u,     ///< runs between node and corner, bordering a neighbour's outline
    Outline_Arc = 0x20000000u,        ///< arc piece with sagitta and chord count
    Outline_Valid = 0x10000000u,      ///< a valid piece
    Outline_Index_Mask = 0x0000000Fu, ///< index 0 to 9 of the piece in its line's outline
    Outline_Code_Mask = 0x0000FFFFu,  ///< low 16 bits: the piece's code (its index)
};

/// Indices of the ten pieces of a line's outline.
enum VIRE_OUTLINE_INDEX : int
{
    Outline_K0 = 0, ///< start node, face q = -1: node to corner point
    Outline_K1,     ///< start node, face q = -1: corner point to the start of the face
    Outline_K2,     ///< face q = -1, body
    Outline_K3,     ///< end node, face q = -1: end of the face to the corner point
    Outline_K4,     ///< end node, face q = -1: corner point to the node
    Outline_K5,     ///< end node, face q = +1: node to corner point
    Outline_K6,     ///< end node, face q = +1: corner point to the start of the face
    Outline_K7,     ///< face q = +1, body
    Outline_K8,     ///< start node, face q = +1: end of the face to the corner point
    Outline_K9,     ///< start node, face q = +1: corner point to the node
    Outline_Piece_Count
};

struct VIRE_OUTLINE_PIECE
{
    std::uint32_t flags;   ///< VIRE_OUTLINE_FLAG bits
    int count;             ///< chords of an arc piece; 0 for a straight piece
    double y1, z1;         ///< start point, cm
    double y2, z2;         ///< end point, cm
    double sagitta;        ///< signed rise of an arc piece towards the left normal of its chord; 0 straight
    double s1, s2;         ///< along range: owning line's parameter at start and end
    double q1, q2;         ///< across range: owning line's offset at start and end, in half thicknesses
    const VIRE_LINE* line; ///< the line whose geometry a body piece follows; null for all others
};

/// A fresh piece: unset, straight, points 0, along range -1 to +1, across range -1 to -1, no line.
constexpr VIRE_OUTLINE_PIECE Unset_Outline_Piece = {Outline_Unset, 0,    0.0, 0.0,  0.0,  0.0,
                                                    0.0,           -1.0, 1.0, -1.0, -1.0, nullptr};

/// True for a piece that counts: valid bit set and unset bit clear.
inline bool Is_Valid_Outline_Piece(const VIRE_OUTLINE_PIECE& piece)
{
    return (piece.flags & Outline_Valid) != 0 && (piece.flags & Outline_Unset) == 0;
}

/// True for a piece the outline builder has written, degenerate ones included.
inline bool Is_Built_Outline_Piece(const VIRE_OUTLINE_PIECE& piece)
{
    return (piece.flags & Outline_Valid) != 0;
}

/// True for an arc piece (its points follow a line's geometry or the arc through its ends with its sagitta).
inline bool Is_Arc_Outline_Piece(const VIRE_OUTLINE_PIECE& piece)
{
    return (piece.flags & Outline_Arc) != 0;
}
