/*
 * Provides the main window's form description, built once on first call.
 */
#include "ui/main_form.h"

const Form& MainForm() {
  static const Form form{};
  return form;
}
