// Program entry: the command line, the application object, the main window and the event loop.
#include "Application.h"
#include "CommandLine.h"
#include "uDialogs.h"
#include "uDraw.h"
#include "uMain.h"
#include "uSettings.h"

#include <QIcon>
#include <QTextStream>
#include <QTimer>

int main(int argc, char** argv) {
  // Help and version are answered before the application object loads the platform, so they
  // work without a display.
  QStringList rawArgs;
  for (int i = 0; i < argc; ++i) rawArgs << QString::fromLocal8Bit(argv[i]);
  if (const TStartOptions early = ParseStartOptions(rawArgs); early.Help || early.Version) {
    QTextStream(stdout) << (early.Help ? StartHelpText() : QStringLiteral("rackora " RACKORA_VERSION "\n"));
    return 0;
  }

  // The language chosen in the settings file; a change applies from the next start.
  TApplication app(argc, argv, SpeaksEnglish(ChosenLanguage()));
  // No application display name: Qt would append it to every window title.
  QApplication::setApplicationVersion(QStringLiteral(RACKORA_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral("org.rackora.Rackora"));
  QApplication::setWindowIcon(QIcon(":/icon"));
  // The toolkit has taken out its own options (-platform, -style …) by now.
  const TStartOptions options = ParseStartOptions(QApplication::arguments());
  if (!options.Error.isEmpty()) {
    QTextStream(stderr) << options.Error << "\n" << StartUsage() << "\n";
    return 2;
  }

  InstallFontSubstitutes();
  TQtDialogs dialogs;
  app.SetDialogs(&dialogs);
  TMainForm window(dialogs);  // loads the data folder
  dialogs.SetOwner(&window);
  window.show();
  // Queued, so the import's questions appear over the shown window.
  if (!options.SiteFile.isEmpty())
    QTimer::singleShot(0, &window, [&window, file = options.SiteFile] { window.ImportSiteFile(file); });
  return app.exec();
}
