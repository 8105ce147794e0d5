// The profile manager of the program folder: a window over the shipped profile database from which the user takes
// a profile for the profile block of a page (see ui/pages/profiles/profile_manager_window.h).
//
//   Stabkat TRANSFER [DEFAULT=<name>] [FILTER=<shape letters>]
//
// Exit codes: 0 a profile was taken, 1 cancelled or no window available, 2 the answer file cannot be written.

#include "host/screen/screen.h"
#include "host/sheets/prop_sheet.h"
#include "host/system/code_page.h"
#include "ui/pages/profiles/profile_manager_run.h"
#include "ui/pages/profiles/profile_manager_window.h"

#include <cstdio>
#include <span>

int main(int argc, char** argv)
{
    const PROFILE_MANAGER_REQUEST request =
        Parse_Profile_Manager_Arguments(std::span<const char* const>(argv, static_cast<std::size_t>(argc)));
    // The window is as large as its content; the desktop centres it.
    if (!Init_Grafik_Mode_Sized(Profile_Manager_Window_Width, Profile_Manager_Window_Height)) {
        std::fprintf(stderr, "Stabkat: %s\n", Convert_CP850_to_UTF8(Screen_Open_Error()).c_str());
        return PROFILE_MANAGER_CANCELLED;
    }
    Init_Prop_Sheets();
    NVOSetFrameTitle(Profile_Manager_Title);
    const int result = Run_Profile_Manager_Window(request);
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    return result;
}
