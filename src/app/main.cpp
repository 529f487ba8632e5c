// Program entry: the command line, the hand-off to a window that runs already, the application
// object, the main window and the event loop.
#include "Application.h"
#include "CommandLine.h"
#include "HeapGrowth.h"
#include "InstanceLink.h"
#include "uDialogs.h"
#include "uDraw.h"
#include "uMain.h"
#include "uSettings.h"

#include <QIcon>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

// The toolkit's own options, which the application object takes out of the command line; those
// of the first list take a value ("-style fusion" or "-style=fusion").
const QStringList ToolkitValueOptions{
    "platform", "platformpluginpath", "platformtheme", "plugin",     "qwindowgeometry", "qwindowtitle", "qwindowicon",
    "display",  "geometry",           "style",         "stylesheet", "session",         "name",         "title",
    "visual",   "qmljsdebugger"};
const QStringList ToolkitFlags{"reverse", "widgetcount", "nograb", "dograb", "sync"};

// The arguments without the toolkit's options, to be checked before there is a display.
QStringList WithoutToolkitOptions(const QStringList& args) {
  QStringList kept;
  for (qsizetype i = 0; i < args.size(); ++i) {
    QString name = args[i];
    if (i == 0 || !name.startsWith(u'-')) {
      kept << args[i];
      continue;
    }
    name.remove(0, name.startsWith(QStringLiteral("--")) ? 2 : 1);
    const QString bare = name.section(u'=', 0, 0);
    if (ToolkitFlags.contains(bare)) continue;
    if (ToolkitValueOptions.contains(bare)) {
      if (!name.contains(u'=')) ++i;  // its value follows
      continue;
    }
    kept << args[i];
  }
  return kept;
}

}  // namespace

int main(int argc, char** argv) {
  GrowHeapsInLargeSteps();
  // Help, version and a wrong command line are answered before the application object loads the
  // platform, so they work without a display.
  QStringList rawArgs;
  for (int i = 0; i < argc; ++i) rawArgs << QString::fromLocal8Bit(argv[i]);
  const bool english = SpeaksEnglish(ChosenLanguage());
  TStartOptions early;
  {
    // An application without a platform, so that these answers speak the chosen language.
    QCoreApplication core(argc, argv);
    TTranslations translations;
    if (english) translations.Install(core, true);
    early = ParseStartOptions(WithoutToolkitOptions(rawArgs));
    if (early.Help || early.Version) {
      QTextStream(stdout) << (early.Help ? StartHelpText() : QStringLiteral("rackora " RACKORA_VERSION "\n"));
      return 0;
    }
    if (!early.Error.isEmpty()) {
      QTextStream(stderr) << early.Error << "\n" << StartUsage() << "\n";
      return 2;
    }
  }

  // A window of this user runs already: it takes the site file, or comes to the front.
  TInstanceLink link;
  if (link.HandToRunning(early.SiteFile)) return 0;

  // The language chosen in the settings file; a change applies from the next start.
  TApplication app(argc, argv, english);
  // No application display name: Qt would append it to every window title.
  QApplication::setApplicationVersion(QStringLiteral(RACKORA_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral("org.rackora.Rackora"));
  QApplication::setWindowIcon(QIcon(":/icon"));

  InstallFontSubstitutes();
  TQtDialogs dialogs;
  app.SetDialogs(&dialogs);
  TMainForm window(dialogs);  // loads the data folder
  dialogs.SetOwner(&window);
  window.show();
  // Queued, so that the import's questions appear over the shown window and do not run inside the
  // socket's signal.
  const auto importLater = [&window](const QString& file) {
    if (!file.isEmpty()) QTimer::singleShot(0, &window, [&window, file] { window.ImportSiteFile(file); });
  };
  link.Listen([&window, importLater](const QString& file) {
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.raise();
    window.activateWindow();
    importLater(file);
  });
  importLater(early.SiteFile);
  const int code = app.exec();
  // Freeing a model of a million ports piece by piece takes half a second that nobody waits for:
  // everything is saved or was declined by now, so the program ends here without freeing it.
  // Tests build the window themselves and free everything, as sanitizer runs want.
  window.PrepareQuickExit();
  link.Close();
  std::fflush(nullptr);
  std::_Exit(code);
}
