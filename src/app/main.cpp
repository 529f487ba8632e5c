// Program entry: the application object, the main window and the event loop.
#include "uDialogs.h"
#include "uDraw.h"
#include "uMain.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Rackora");
  QApplication::setApplicationDisplayName("Rackora");
  QApplication::setWindowIcon(QIcon(":/icon"));
  InstallFontSubstitutes();
  TQtDialogs dialogs;
  TMainForm window(dialogs);
  dialogs.SetOwner(&window);
  window.show();
  return app.exec();
}
