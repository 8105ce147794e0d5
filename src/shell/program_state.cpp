/*
 * Defines the run's globals, which are empty or 0 until start-up fills them.
 */
#include "shell/program_state.h"

std::string Component_Key;
int File_Id = 0;
int Position_Id = 0;
std::string Data_File_Name;
std::string Program_Directory;

POSITION_CONTEXT Open_Position_Context()
{
    return POSITION_CONTEXT{File_Id};
}
