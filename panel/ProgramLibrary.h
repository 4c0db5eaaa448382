#pragma once
// Loading the board libraries that ship beside the program.
#include "platform/base/Library.h"

// Loads the library of that file name from the program's folder; when it
// cannot be loaded, shows "fail to load dll - <path>" and gives nullptr.
HMODULE LoadProgramLibrary(const char* fileName);
// Frees a loaded library and sets the handle to nullptr.
void ReleaseProgramLibrary(HMODULE& library);
