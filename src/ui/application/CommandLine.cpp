#include "CommandLine.h"

#include <QCommandLineParser>

#include <vector>

namespace {
// The options in the order the help lists them; the parser and the help text both read this table.
struct TOptionDef {
  QStringList Names;
  QString Description;
};

const std::vector<TOptionDef>& OptionDefs() {
  static const std::vector<TOptionDef> defs = {
      {{"h", "help"}, QStringLiteral("Zeigt diese Hilfe an.")},
      {{"V", "version"}, QStringLiteral("Zeigt die Versionsnummer an.")},
  };
  return defs;
}

QString OptionText(const TOptionDef& def) {
  QStringList names;
  for (const QString& n : def.Names) names << (n.size() == 1 ? "-" : "--") + n;
  return names.join(QStringLiteral(", "));
}
}  // namespace

QString StartUsage() { return QStringLiteral("Aufruf: rackora [STANDORT-DATEI]"); }

QString StartHelpText() {
  QString text = StartUsage() + QStringLiteral(
                                    "\n\nDokumentiert Standorte, Netzwerkschränke, Patchpanels und Dosen.\n\n"
                                    "Argumente:\n"
                                    "  STANDORT-DATEI  eine Standort-Datei (.kbsite): wird nach dem Laden des "
                                    "Datenordners\n"
                                    "                  dorthin importiert, mit denselben Rückfragen wie "
                                    "\"Standort importieren…\"\n\n"
                                    "Optionen:\n");
  for (const TOptionDef& def : OptionDefs()) text += "  " + OptionText(def).leftJustified(16) + def.Description + "\n";
  return text;
}

TStartOptions ParseStartOptions(const QStringList& args) {
  QCommandLineParser parser;
  for (const TOptionDef& def : OptionDefs()) parser.addOption(QCommandLineOption(def.Names, def.Description));
  const bool ok = parser.parse(args);

  TStartOptions options;
  options.Help = parser.isSet(QStringLiteral("help"));
  options.Version = parser.isSet(QStringLiteral("version"));
  if (options.Help || options.Version) return options;
  if (!ok) {
    const QStringList unknown = parser.unknownOptionNames();
    const QString name = unknown.isEmpty() ? QString() : unknown.first();
    options.Error = name.isEmpty()
                        ? QStringLiteral("Die Befehlszeile ist ungültig.")
                        : QStringLiteral("Unbekannte Option \"%1\".").arg((name.size() == 1 ? "-" : "--") + name);
    return options;
  }
  const QStringList positional = parser.positionalArguments();
  if (positional.size() > 1) {
    options.Error = QStringLiteral("Es kann nur eine Standort-Datei angegeben werden.");
    return options;
  }
  options.SiteFile = positional.value(0);
  return options;
}
