#pragma once
// The EN 1996 and EN 1999 parameter pages of a national annex: the masonry partial factors
// (NAD_EC6) in a section that folds, and the aluminium partial factors with the constant of
// the yield criterion (NAD_EC9). Which rows appear follows the running program.
//
// The fields point into the block given, which must outlive the page; with edit 0 they are
// shown greyed and cannot be changed. After Edit_View_Area reports a fold, build the page
// again.

struct NAD_EC6;
struct NAD_EC9;

/// Clear the area, add the page's items and refresh the area.
void Build_NAD_EC6_Sheet(int area, NAD_EC6* block, int edit);
void Build_NAD_EC9_Sheet(int area, NAD_EC9* block, int edit);

/// One row, as Add_NAD_EC3_Row builds it.
int Add_NAD_EC6_Row(int area, int y, int height, const char* clause, const char* parameter, const char* explanation,
                    int font);
int Add_NAD_EC9_Row(int area, int y, int height, const char* clause, const char* parameter, const char* explanation,
                    int font);

/// The fold flag of the EN 1996-1-1 section, 1 while unfolded; it lives for the run.
extern int NAD_EC6_Section_Unfolded;
