/*
 * Parses the start arguments into a TStartOptions and builds the usage and help texts. The parser
 * and the help text take their options from the same WithHelpAndVersion list, so the two stay in
 * step. Nothing is printed and the program is not ended here; the result carries the outcome.
 */
#include "CommandLine.h"

#include "OptionTable.h"

#include <QCommandLineParser>
#include <QCoreApplication>

// The context of the command line's texts.
struct TCommandLineText {
  Q_DECLARE_TR_FUNCTIONS(TCommandLineText)
};

QString StartUsage() { return TCommandLineText::tr("Aufruf: rackora [STANDORT-DATEI]"); }

QString StartHelpText() {
  const QString text = StartUsage() + "\n\n" +
                       TCommandLineText::tr(
                           "Dokumentiert Standorte, Netzwerkschränke, Patchpanels und Dosen.\n\n"
                           "Argumente:\n"
                           "  STANDORT-DATEI  eine Standort-Datei (.kbsite): wird nach dem Laden "
                           "des Datenordners\n"
                           "                  dorthin importiert, mit denselben Rückfragen wie "
                           "\"Standort importieren…\"\n\n"
                           "Optionen:\n");
  return text + OptionsHelp(WithHelpAndVersion({}));
}

TStartOptions ParseStartOptions(const QStringList& args) {
  QCommandLineParser parser;
  AddOptions(parser, WithHelpAndVersion({}));
  // parse() only reports failure, whereas process() would print and exit by itself. The result is
  // judged further down, after help and version.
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
    options.Error = TCommandLineText::tr("Es kann nur eine Standort-Datei angegeben werden.");
    return options;
  }
  // value(0) gives an empty string when there is no positional argument, so SiteFile needs no
  // separate check.
  options.SiteFile = positional.value(0);
  return options;
}
