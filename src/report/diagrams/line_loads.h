#pragma once
// Distributed loads in output-list pictures, drawn as rows of arrows.
//
// Load bands stand above a horizontal stretch in picture proportions: a uniform band of height H and a band whose
// height varies linearly from H1 to H2, each with a base line, a top line and a label on a white box (text height
// in picture units, the rest in model units; a null or empty text gives no label).
//
// Member loads stand on a member of any direction in model proportions, with the value q1 at its start and q2 at
// its end drawn as lengths; the arrows stand 300 (along the member) or 200 model units apart, which fits members
// given in millimetres.

void Draw_OLI_Uniform_Line_Load(double x1, double y1, double x2, double y2, double H, double text_height,
                                const char* text);
void Draw_OLI_Trapezoid_Line_Load(double x1, double y1, double x2, double y2, double H1, double H2, double text_height,
                                  const char* text);

/// Along the member: a chain of arrows pointing forward for positive values.
void Draw_OLI_Member_Load_Tangential(double x1, double y1, double x2, double y2, double q1, double q2);
/// In x: arrows onto the member from the side of negative x for positive values.
void Draw_OLI_Member_Load_Horizontal(double x1, double y1, double x2, double y2, double q1, double q2);
/// In y: arrows onto the member from above for positive values.
void Draw_OLI_Member_Load_Vertical(double x1, double y1, double x2, double y2, double q1, double q2);
/// Normal to the member: arrows onto it from its left side for positive values.
void Draw_OLI_Member_Load_Normal(double x1, double y1, double x2, double y2, double q1, double q2);
