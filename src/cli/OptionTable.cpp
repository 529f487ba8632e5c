/*
 * Builds the parser's options and the aligned help text from the same table of definitions, so the
 * two agree, and words the parser's errors.
 */
#include "OptionTable.h"

#include <QCommandLineParser>

#include <algorithm>

namespace {
QString Dashed(const QString& name) { return (name.size() == 1 ? "-" : "--") + name; }

// The names "h" and "help" give "-h, --help"; a value name follows once, after the last.
QString OptionText(const TOptionDef& def) {
  QStringList names;
  for (const QString& n : def.Names) names << Dashed(n);
  return names.join(QStringLiteral(", ")) + (def.ValueName.isEmpty() ? QString() : " " + def.ValueName);
}
}  // namespace

std::vector<TOptionDef> WithHelpAndVersion(std::vector<TOptionDef> own) {
  own.push_back({{"h", "help"}, {}, TOptionText::tr("Zeigt diese Hilfe an.")});
  own.push_back({{"V", "version"}, {}, TOptionText::tr("Zeigt die Versionsnummer an.")});
  return own;
}

// An empty value name makes the option a flag that takes no value.
void AddOptions(QCommandLineParser& parser, const std::vector<TOptionDef>& defs) {
  for (const TOptionDef& def : defs) parser.addOption(QCommandLineOption(def.Names, def.Description, def.ValueName));
}

QString OptionsHelp(const std::vector<TOptionDef>& defs) {
  qsizetype width = 0;
  for (const TOptionDef& def : defs) width = std::max(width, OptionText(def).size());
  QString text;
  // With "-V, --version" (13 characters) as the widest entry, descriptions start after 2 + 15
  // columns.
  for (const TOptionDef& def : defs) text += "  " + OptionText(def).leftJustified(width + 2) + def.Description + "\n";
  return text;
}

// Call it after parsing; of several unknown options only the first is named.
QString ParserErrorText(const QCommandLineParser& parser) {
  const QStringList unknown = parser.unknownOptionNames();
  if (unknown.isEmpty()) return TOptionText::tr("Die Befehlszeile ist ungültig.");
  return TOptionText::tr("Unbekannte Option \"%1\".").arg(Dashed(unknown.first()));
}
