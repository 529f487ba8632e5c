#pragma once
// A program's command-line options as one table that both the parser and the help text read, with
// the texts the toolkit's parser only has in English, in the program's language.

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <vector>

class QCommandLineParser;

// The text context of the command line's own texts (German, shown through the installed translation).
struct TOptionText {
  Q_DECLARE_TR_FUNCTIONS(TOptionText)
};

struct TOptionDef {
  QStringList Names;  // a single letter is written "-x", a longer name "--name"
  QString ValueName;  // empty for a switch
  QString Description;
};

// The program's own options followed by -h/--help and -V/--version, which every program has.
std::vector<TOptionDef> WithHelpAndVersion(std::vector<TOptionDef> own);
void AddOptions(QCommandLineParser& parser, const std::vector<TOptionDef>& defs);
// One line per option, "  -h, --help  Zeigt diese Hilfe an.", the descriptions in one column.
QString OptionsHelp(const std::vector<TOptionDef>& defs);
// "Unbekannte Option "--x"." for the first option the parser did not know, else the general reason.
QString ParserErrorText(const QCommandLineParser& parser);
