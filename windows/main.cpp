// The program entry of folimo.
#include "windows/mainpanel.h"
#include "windows/program_icon.h"
#include "windows/shared/program_entry.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return RunProgram(MainWindow); }

int main() {
  // Set before WinMain, because RunProgram does not return until the program is ending.
  Application->Icon = ProgramIcon();
  return WinMain(nullptr, nullptr, nullptr, 0);
}
