// Entry point of ilda.dll. The library's state is made and destroyed by the
// runtime's start-up and shut-down around this call, so it has nothing to do.
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
