#pragma once
// The busy animation's frames on the screen: a ring of twelve dots whose bright dot walks
// round. Start-up hands these four functions to the animation thread; they take the screen
// lock, draw into the frame buffer only and leave showing it to the main thread.

/// Side of the square a frame takes, in pixels.
constexpr int Busy_Drawing_Size = 84;

void Busy_Screen_Size(int* width, int* height);
void Busy_Save_Background(int x, int y);
void Busy_Draw_Frame(int frame, int x, int y);
void Busy_Restore_Background(int x, int y);
