#include "host/system/environment.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

bool Is_Valid_Name(const char* name)
{
    return name != nullptr && name[0] != '\0' && std::strchr(name, '=') == nullptr;
}

} // namespace

const char* NVOGetEnv(const char* name)
{
    if (!Is_Valid_Name(name)) {
        return nullptr;
    }
    return std::getenv(name);
}

int NVOSetEnv(const char* name, const char* value, int overwrite)
{
    if (!Is_Valid_Name(name)) {
        return 0;
    }
    return setenv(name, value != nullptr ? value : "", overwrite != 0 ? 1 : 0) == 0 ? 1 : 0;
}

int NVOUnsetEnv(const char* name)
{
    if (!Is_Valid_Name(name)) {
        return 0;
    }
    return unsetenv(name) == 0 ? 1 : 0;
}

int NVOGetUserString(const char* name, char* buffer, std::size_t capacity)
{
    if (buffer == nullptr || capacity < 1) {
        return 0;
    }
    buffer[0] = '\0';
    const char* value = NVOGetEnv(name);
    if (value == nullptr) {
        return 0;
    }
    const std::size_t length = std::min(std::strlen(value), capacity - 1);
    std::memcpy(buffer, value, length);
    buffer[length] = '\0';
    return 1;
}
