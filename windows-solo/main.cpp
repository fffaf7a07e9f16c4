// The program entry of folimo-solo.
#include "mainpanel.h"
#include "windows/program_entry.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return RunProgram(Form1); }

int main() { return WinMain(nullptr, nullptr, nullptr, 0); }
