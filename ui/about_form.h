/*
 * Declares the accessor for the About window's shared form description.
 */
#pragma once

#include "ui/form.h"

const Form& AboutForm();
