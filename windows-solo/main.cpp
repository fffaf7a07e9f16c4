// The program entry of folimo-solo.
#include "windows-solo/mainpanel.h"
#include "windows/shared/program_entry.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return RunProgram(Form1); }

int main() { return WinMain(nullptr, nullptr, nullptr, 0); }
