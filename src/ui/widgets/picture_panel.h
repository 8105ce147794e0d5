#pragma once
// The picture panel of the main sheet: a bitmap of the panel folder filling the screen below the title strip, or
// a drawing file of the same name where the bitmap is missing, with the picture's name in its corner.

/// The folder of the panel bitmaps under the pictures.
inline constexpr const char* Picture_Panel_Folder = "panels";

void Draw_Picture_Panel(const char* name, int x, int y);
