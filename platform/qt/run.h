#pragma once
// Starting the program on Qt. No Qt in this header: the program's main includes it.

namespace platform::qt {

// Starts the window system (Qt reads its own options from the arguments), runs the entry
// function and gives back its result. Without a display it says so on standard error in one
// line, with where to start the program instead, and gives back 1.
int runProgram(int argc, char** argv, int (*entry)());

// Gives every window of the program its own light palette, the colours its pictures were
// drawn for, whatever the desktop's theme.
void useLightPalette();

} // namespace platform::qt
