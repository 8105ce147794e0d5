#pragma once
// The layout of the position data file shared by its writer and reader: the place holders and the data versions
// from which each group of values is in the file. Internal to the end-plate record.

/// Values that the file keeps in place of fields it no longer holds; the reader skips them.
inline constexpr double File_Place_Holder = 0.0;
inline constexpr int File_Int_Place_Holder = 0;

/// Versions from which a group of values is stored; older files leave the reset value (or a fix-up's).
namespace end_plate_file_versions {
inline constexpr int Profile_Position = 1;  ///< Profile_Position, Distribute_Evenly
inline constexpr int Iteration = 2;         ///< Max_Iterations .. Tolerance; Section_Check_Plastic
inline constexpr int FE_Options = 3;        ///< FE_Option_1 .. FE_Expert
inline constexpr int Bolt_Fasteners = 4;    ///< the template section, the bolts' sections, Uniform_Bolts
inline constexpr int Centroid = 5;          ///< Centroid_X, Centroid_Y
inline constexpr int Bolt_Springs = 6;      ///< per bolt Spring_Auto; the template spring, factors
inline constexpr int Plastic_Bolts = 7;     ///< Plastic_Bolts, Bolt_Strain_Factor, one skipped bolt value
inline constexpr int Preload = 8;           ///< Preload, Template_Preload
inline constexpr int FE_Value = 9;          ///< FE_Value
inline constexpr int Preload_Auto = 10;     ///< Preload_Auto, Template_Preload_Auto
inline constexpr int Reference_Points = 11; ///< Corner_X .. Middle_Y
inline constexpr int Thread = 12;           ///< Thread_in_Shear_Plane
inline constexpr int Plastic_Auto = 13;     ///< Plastic_Bolts_Auto, one skipped bolt value
inline constexpr int Stress_Output = 14;    ///< the elastic stresses among the FE output sets
inline constexpr int Load_Increase = 15;
inline constexpr int Utilisation_Options = 16; ///< the three plastic utilisation switches
inline constexpr int Contact_Pressure = 17;
inline constexpr int Short_Welds = 18;
inline constexpr int Cut_Out = 20;
inline constexpr int Plate_Shape = 21;
inline constexpr int Plate_Outline = 22;
inline constexpr int Plastic_Plate = 23; ///< Cut_Out_Inner_Distance, the three plastic-plate values
inline constexpr int Fire = 24;          ///< Design_Situation, the fire section, the joint temperature
inline constexpr int Cut_Out_Outline = 25;
inline constexpr int Cut_Out_Circle = 26; ///< Cut_Out_Shape .. Cut_Out_Radius, one skipped plastic-plate value
inline constexpr int Plastic_Plate_Auto = 27;
inline constexpr int Single_Welds = 28; ///< Weld_Layout, Single_Weld_A, Edition
inline constexpr int Contact_Fraction = 29;
/// Stored versions above this are written by newer tools of the family and read like the current one.
inline constexpr int Family_Version_Limit = 9998;
} // namespace end_plate_file_versions
