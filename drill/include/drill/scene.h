#pragma once

// Reads the range, clears the previous question's pictures and builds a new
// question on the main window.
void NextQuestion();
