#pragma once
// Two ways of telling the user that a long computation runs, switched off with the
// messages (Disable_Messages): a progress window with up to five labelled counters and
// bars, and a wait box, the host message "Bitte etwas Geduld" with the busy animation and
// one status line under it.

constexpr int Progress_Counters = 5;
constexpr int Progress_Text_Capacity = 100;  ///< title, note and status: 99 characters
constexpr int Progress_Label_Capacity = 200; ///< counter labels: 199 characters

/// The caller's description of a window; it must outlive the open window.
struct PROGRESS_WINDOW
{
    char Title[Progress_Text_Capacity] = {};
    char Note[Progress_Text_Capacity] = {}; ///< not shown
    int Width = -1;                         ///< inner width in px, -1 the default (200, or what the labels need)
    int Counter_Count = 0;                  ///< at most 5
    struct COUNTER
    {
        char Label[Progress_Label_Capacity] = {};
        int Initial_Maximum = 0;
        int Wording = 0; ///< 1: "%d von maximal %d", else "%d von %d"
    } Counters[Progress_Counters];
};

void Init_Progress_Window(PROGRESS_WINDOW& description, int n);
void Enable_Progress_Window();
void Disable_Progress_Window();
int Is_Progress_Window_Open();
void Open_Progress_Window(PROGRESS_WINDOW& description);
void Set_Progress_Status(int i, const char* text);
void Set_Progress_Maximum(int i, int maximum);
void Step_Progress(int i);
void Step_Progress_with_Status(int i, const char* text);
void Set_Progress_Value(int i, int value);
/// The value of counter i; -1 for an index above 4.
int Get_Progress_Value(int i);
void Hide_Progress_Counter(int i);
void Close_Progress_Window();
void Show_Progress_Window();
/// The inner width of the open window in px (0 when none is open).
int Progress_Window_Inner_Width();

void Show_Wait_Box(const char* status);
void Show_Wait_Box_Formatted(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Update_Wait_Box(const char* format, ...) __attribute__((format(printf, 1, 2)));
int Is_Wait_Box_Open();
void Close_Wait_Box();
