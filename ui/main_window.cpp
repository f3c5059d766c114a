/*
 * Event handlers for the main window; each has an empty body.
 */
#include "ui/main_window.h"

void MainCreated(const EventArgs&) {}
void MainWillBeDestroyed(const EventArgs&) {}
void BannerPressed(const EventArgs&) {}
void AboutClicked(const EventArgs&) {}
