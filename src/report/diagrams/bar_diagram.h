#pragma once
// A result diagram along a straight member for output-list pictures: the area between the member and the curve of
// the values filled and outlined, an ordinate at every station, the values at the ends and at every turning point,
// a sign circle at each turn, the member drawn thick and a dashed side line on its right. Drawn into the current
// picture (report/pictures) and, through its primitives, the current plot file.

inline constexpr int Bar_Diagram_Name_Size = 12;

struct OLI_BAR_DIAGRAM
{
    char Name[Bar_Diagram_Name_Size] = {}; ///< copied with the record; not drawn
    int Fill_Pattern = 11;                 ///< picture fill pattern; below 0 the current one applies
    double Start_X = 0, Start_Y = 0;       ///< first end of the member, model units
    double End_X = 0, End_Y = 0;           ///< second end
    int Side_Line = 1;                     ///< not 0: the dashed side line is drawn
    int Reserved = 2;                      ///< copied with the record
    int Count = 0;                         ///< number of stations
    double* Positions = nullptr;           ///< counted array: distance of each station from the start
    double* Values = nullptr;              ///< counted array: value at each station
    double Value_Scale = 1.0;              ///< model length per unit of value
    double Text_Offset = 0.3;              ///< distance of the value texts beyond the ordinate tips, picture units
    int Decimals = 2;                      ///< decimals of the value texts
    int Side = 1;                          ///< not 0: positive values to the right of start -> end; 0: to the left
};

/// The defaults; n > 0 allocates both arrays with n zeros (counted allocator), else both are null. Previous arrays
/// are not released.
void Init_OLI_Bar_Diagram(OLI_BAR_DIAGRAM* diagram, int n);
/// Copies every field and resizes the destination's arrays to the source's count (released for a count below 1).
void Copy_OLI_Bar_Diagram(OLI_BAR_DIAGRAM* destination, const OLI_BAR_DIAGRAM* source);
void Free_OLI_Bar_Diagram(OLI_BAR_DIAGRAM* diagram);
/// Draws into the current picture; a member shorter than 0.1 picture units or no station writes nothing.
void Draw_OLI_Bar_Diagram(const OLI_BAR_DIAGRAM* diagram);
