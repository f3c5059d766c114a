#pragma once

// Gives the main window's controls the names and descriptions a screen reader
// says; nothing on screen changes.
void NameMainControlsForScreenReaders();
