// The program entry of folimo-mac.
#include "cocoa/application.h"

int main(int argc, char* argv[]) { return NSApplicationMain(argc, const_cast<const char**>(argv)); }
