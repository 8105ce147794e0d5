# The version line of this module's folder in the program folder (EXEC/K7-EC314), read into the report's title
# block: module key, title, version and release date, in code page 850 (225 is the sharp s).
set(SP_RELEASE_DATE "12.2026") # month.year, read by Read_Version_Date
string(ASCII 225 sharp_s)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/K7-EC314/VERSION
    CONTENT "K7-EC314 freier Stirnplattensto${sharp_s} @PROJECT_VERSION@ ${SP_RELEASE_DATE}\n" @ONLY)
