// Program entry: the application object, the main window and the event loop.
#include "TApplication.h"
#include "uDialogs.h"
#include "uDraw.h"
#include "uMain.h"

#include <QIcon>

int main(int argc, char** argv) {
  TApplication app(argc, argv);
  // No application display name: Qt would append it to every window title.
  QApplication::setWindowIcon(QIcon(":/icon"));
  InstallFontSubstitutes();
  TQtDialogs dialogs;
  app.SetDialogs(&dialogs);
  TMainForm window(dialogs);
  dialogs.SetOwner(&window);
  window.show();
  return app.exec();
}
