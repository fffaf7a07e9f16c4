// The program entry of folimo.
#include "mainpanel.h"
#include "program_entry.h"
#include "program_icon.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return RunProgram(MainWindow); }

int main() {
  // Has to come before the call, since nothing here runs after WinMain returns.
  Application->Icon = ProgramIcon();
  return WinMain(nullptr, nullptr, nullptr, 0);
}
