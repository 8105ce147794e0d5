#pragma once
// Trimming and bounded copying of texts of exchange records.

/// Flags of Trim_String and Copy_Trim_Pad.
enum TEXT_TRIM_FLAGS : int
{
    TRIM_LEADING = 1,
    TRIM_TRAILING = 2,
    PAD_WITH_BLANKS = 4, ///< Copy_Trim_Pad only
};

/// Removes white space (as the C library classifies it) in place: at the end with
/// TRIM_TRAILING, then at the start with TRIM_LEADING. Returns the new length; 0 for a
/// null or empty text.
int Trim_String(char* text, int flags);

/// Copies at most size - 1 characters of `source` (null: empty) into `destination`,
/// trims it with the trim flags and, with PAD_WITH_BLANKS, fills it with blanks to
/// exactly size - 1 characters. Returns the final length; 0 and no change for a null
/// destination or a size below 1.
int Copy_Trim_Pad(const char* source, char* destination, int size, int flags);
