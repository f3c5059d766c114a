/*
 * Declares MainForm, which returns a const reference to the main window's Form.
 */
#pragma once

#include "toolkit/form.h"

const Form& MainForm();
