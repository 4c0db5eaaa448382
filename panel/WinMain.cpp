// Tapdeck: the program entry.
#include "panel/Tapdeck.h"

int main(int argc, char** argv) { return RunTapdeck(argc, argv, true); }
