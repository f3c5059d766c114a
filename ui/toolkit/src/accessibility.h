#pragma once

// Gives the program's windows the roles of a main window and a dialog, and
// announcements that of an alert, as screen readers expect them. Once is
// enough; later calls do nothing.
void InstallAccessibleRoles();
