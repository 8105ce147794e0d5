/*
 * Builds the text of a model file from plain structs whose defaults already describe a complete
 * model. A test changes the fields it cares about, calls Text() and writes the result to a file
 * for the reader. The records carry no names, so their order alone gives them meaning, and each
 * list is preceded by its count.
 */
#pragma once
// Model files of the plate solver for the tests, written the way the end-plate analysis
// writes them (every line ends with " /").

#include <sstream>
#include <string>
#include <vector>

struct TEST_LINE
{
    double X1, Y1, X2, Y2;
    double Q_Start, Q_End;
    double Thickness = 1.0;
};

struct TEST_ANCHOR
{
    double X, Y;
    double K = -1.0, K_r = -1.0;
    double R1 = 0.8, R2 = 1.6;
    double Capacity = 0.0, Preload = 0.0;
};

struct TEST_MODEL
{
    int Kind = 2;
    double Lx = 20.0, Ly = 20.0, T = 1.0;
    int Ndx = 10, Ndy = 10;
    double E = 21000.0;
    int Stiffener_Kind = 0;
    double Stiffener_Factor = 0.0;
    double Bedding = 1.0, Limit_Pressure = 0.0;
    double Area_Load = 0.0;
    std::vector<TEST_LINE> Lines;
    int Overload_Check = 0;
    std::vector<TEST_ANCHOR> Anchors;
    int Max_Iterations = 50;
    double Tolerance = 0.0, Relaxation = 1.0;
    // Outline and Cutout hold finished records that Text() inserts unchanged, so a replacement
    // must bring its own " /" and line end.
    std::string Outline = " 0 /\n";
    std::string Cutout = " 0 /\n";
    int Plastic = 0;
    double F_y = 23.5, F_y_Min = 0.0, Limit_Strain = 0.0, Smoothing = 0.0;

    std::string Text() const
    {
        std::ostringstream s;
        // Seventeen significant digits bring a double back exactly; the stream's default of six
        // would round it.
        s.precision(17);
        s << " " << Kind << " /\n";
        s << " " << Lx << " " << Ly << " " << T << " " << Ndx << " " << Ndy << " /\n";
        s << " " << E << " /\n";
        // Two nodes are written per line, without sharing: 3 lines give "3 6".
        s << " " << Lines.size() << " " << 2 * Lines.size() << " /\n";
        for (const TEST_LINE& l : Lines) {
            s << " " << l.X1 << " " << l.Y1 << " /\n " << l.X2 << " " << l.Y2 << " /\n";
        }
        s << " " << Stiffener_Kind << " " << Stiffener_Factor << " /\n";
        s << " " << Bedding << " " << Limit_Pressure << " 0.0 /\n";
        s << " 0.0 /\n";
        s << " " << Area_Load << " /\n";
        // Node indices count from 0 and follow the order of the coordinates above, so the second
        // line (i = 1) refers to nodes 2 and 3.
        for (std::size_t i = 0; i < Lines.size(); ++i) {
            const TEST_LINE& l = Lines[i];
            s << " " << 2 * i << " " << 2 * i + 1 << " " << l.Q_Start << " " << l.Q_End << " 0.0 0.0 " << l.Thickness
              << " 1.0 /\n";
        }
        s << " " << Anchors.size() << " " << Overload_Check << " 0.0 /\n";
        for (const TEST_ANCHOR& a : Anchors) {
            s << " " << a.X << " " << a.Y << " " << a.K << " " << a.K_r << " " << a.R1 << " " << a.R2 << " "
              << a.Capacity << " " << a.Preload << " /\n";
        }
        s << " 1 /\n";
        s << " " << Max_Iterations << " /\n";
        s << " " << Tolerance << " " << Relaxation << " /\n";
        // The shape records exist for kind 2 only; for other kinds the plastic switch follows the
        // relaxation record directly.
        if (Kind == 2) {
            s << Outline << Cutout;
        }
        s << " " << Plastic << " /\n";
        s << " " << F_y << " " << F_y_Min << " " << Limit_Strain << " " << Smoothing << " /\n";
        return s.str();
    }
};
