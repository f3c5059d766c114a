#include "floor_window.h"

#include <QApplication>

// The floor window as a program of its own, for start-up timing.
int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  FloorWindow window;
  window.ShowQuestion(0, 2, 3);
  window.show();
  return QApplication::exec();
}
