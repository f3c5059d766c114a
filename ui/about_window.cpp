#include "ui/about_window.h"

void OpenAboutWindow() {}
