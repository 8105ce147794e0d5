#pragma once
// Environment and host variables of the desktop.
//
// The desktop hands the module its folders as environment variables ("EXEC" the
// program folder, "DATA" shipped data, "DRAM" user data, "TEMP" exchange files) and
// keeps host variables such as "NVO_EC3_NAD_Version" that the family's programs share.
// Both live in the process environment, so programs started from here see them too.
// Names and values are opaque bytes (code page 850 like every text of the program).

#include <cstddef>

/// The value of a variable, or null when it is unset or the name is null or empty.
/// The pointer stays valid until the variable is set again.
const char* NVOGetEnv(const char* name);

/// Sets a variable; with `overwrite` 0 an existing value is kept. A null value is taken
/// as the empty text. Returns 1 when the variable holds the value afterwards, 0 for a
/// null, empty or malformed name (one holding '=') or when memory runs out.
int NVOSetEnv(const char* name, const char* value, int overwrite);

/// Removes a variable; 1 when it is unset afterwards, 0 for a bad name.
int NVOUnsetEnv(const char* name);

/// A user setting of the desktop (for example "UseSheetOkShortKey"). The desktop keeps
/// them as variables of the same name. Copies at most `capacity` - 1 bytes of the value
/// and a terminating zero into `buffer`; returns 1 when the setting exists, else 0 with
/// an empty text. A null buffer or a capacity below 1 gives 0 and writes nothing.
int NVOGetUserString(const char* name, char* buffer, std::size_t capacity);
