/*
 * Turns the argument list into a TStartOptions and builds the usage and help texts. The parser and
 * the help take their options from the same table, so the help lists what the parser knows.
 * Nothing is printed here: the caller acts on the flags, the error or the file.
 */
#include "CommandLine.h"

#include "OptionTable.h"

#include <QCommandLineParser>

QString StartUsage() { return QStringLiteral("Aufruf: rackora [STANDORT-DATEI]"); }

QString StartHelpText() {
  const QString text = StartUsage() + QStringLiteral(
                                          "\n\nDokumentiert Standorte, Netzwerkschränke, Patchpanels und Dosen.\n\n"
                                          "Argumente:\n"
                                          "  STANDORT-DATEI  eine Standort-Datei (.kbsite): wird nach dem Laden des "
                                          "Datenordners\n"
                                          "                  dorthin importiert, mit denselben Rückfragen wie "
                                          "\"Standort importieren…\"\n\n"
                                          "Optionen:\n");
  return text + OptionsHelp(WithHelpAndVersion({}));
}

TStartOptions ParseStartOptions(const QStringList& args) {
  QCommandLineParser parser;
  AddOptions(parser, WithHelpAndVersion({}));
  // A failed parse is only noted here, because a help or version request beside an unknown option
  // must still win over the error.
  const bool ok = parser.parse(args);

  TStartOptions options;
  options.Help = parser.isSet(QStringLiteral("help"));
  options.Version = parser.isSet(QStringLiteral("version"));
  if (options.Help || options.Version) return options;
  if (!ok) {
    options.Error = ParserErrorText(parser);
    return options;
  }
  const QStringList positional = parser.positionalArguments();
  if (positional.size() > 1) {
    options.Error = QStringLiteral("Es kann nur eine Standort-Datei angegeben werden.");
    return options;
  }
  // value(0) yields an empty string when no argument was given, which SiteFile uses for "none".
  options.SiteFile = positional.value(0);
  return options;
}
