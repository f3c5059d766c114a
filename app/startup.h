#pragma once

// Before the application object: without a display to open, says so on stderr and
// ends the program with -1 instead of letting Qt abort with a trace of its own.
void ExpectDisplay();

// After the application object: the display is open; names the application
// and gives every window the program icon and every control the program font.
void DescribeApplication();
