#include "app/startup.h"
#include "drill/state.h"
#include "ui/form.h"
#include "ui/main_form.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char* argv[]) {
  ExpectDisplay();
  QApplication app(argc, argv);
  DescribeApplication();
  AllocateCopySlots();
  std::atexit(ReleaseCopySlots);  // runs once after the loop; a fatal error skips it
  LoadWindow(MainForm());
  return RunMessageLoop();
}
