#pragma once

// Loads the About window modally; returns once it has been closed.
void OpenAboutWindow();
