// The game's executable.
#include "app/GameMain.h"

int main(int argc, char** argv) { return vandoria::GameMain(argc, argv); }
