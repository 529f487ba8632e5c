#pragma once
// The program's command line: at most one site file to import at start, or a request for the
// help or the version, which are answered without a window.

#include <QString>
#include <QStringList>

struct TStartOptions {
  QString SiteFile;  // empty when none was given
  bool Help = false;
  bool Version = false;
  QString Error;  // the German reason when the command line is refused
};

// `args` as QCoreApplication::arguments() gives them, the program's own name first. Help and
// version are recognised even beside options this parser does not know (the toolkit's own, such
// as -platform, are only taken out once the application object exists).
TStartOptions ParseStartOptions(const QStringList& args);
QString StartUsage();
QString StartHelpText();
