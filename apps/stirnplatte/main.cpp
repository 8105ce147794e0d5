// stirnplatte: the end-plate splice module, started by the desktop once per position.
//
//   stirnplatte KEY ICON-ID FILE-ID POS-ID [-refresh]
//
// See src/shell/start_up.h for the roads and the exit codes.

#include "shell/start_up.h"

int main(int argc, char** argv)
{
    return Run_Module(argc, argv);
}
