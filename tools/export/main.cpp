// rackora-export SITE TARGET [--width PX]: writes every printed page of a site file, or of every
// site of a data folder, as TARGET/<site>_NN.png or, for a TARGET ending in .pdf, as one PDF
// document; one line per page and a summary. A TARGET ending in .csv or .xlsx gets the port list
// of all those sites instead. The German reason and a non-zero exit code when something cannot
// be read or written.
#include "OptionTable.h"
#include "PageOutput.h"
#include "PortList.h"
#include "uDraw.h"
#include "uPrint.h"
#include "uWorkspace.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSet>
#include <QTextStream>

namespace {

constexpr int MinWidthPx = 100;
constexpr int MaxWidthPx = 10000;

const QString Usage = QStringLiteral("Aufruf: rackora-export STANDORT ZIEL [--width PX]");

struct TOptions {
  QString Input;   // a site file or a data folder
  QString Output;  // a folder for PNG files, or a file ending in .pdf, .csv or .xlsx
  int WidthPx = ExportWidthPx;
  bool Help = false;
  bool Version = false;
};

const std::vector<TOptionDef>& OptionDefs() {
  static const std::vector<TOptionDef> defs = WithHelpAndVersion(
      {{{"width"},
        "PX",
        QStringLiteral("Breite jedes PNG-Bildes in Pixeln, %1 bis %2 (Vorgabe %3 = 300 dpi)")
            .arg(QString::number(MinWidthPx), QString::number(MaxWidthPx), QString::number(ExportWidthPx))}});
  return defs;
}

QString HelpText() {
  return Usage +
         QStringLiteral(
             "\n\nSchreibt jede Druckseite (A4 quer) eines Standorts als PNG-Bild in einen Ordner "
             "oder alle zusammen als ein PDF-Dokument, oder die Portliste aller Ports als Tabelle.\n\n"
             "Argumente:\n"
             "  STANDORT  eine Standort-Datei (.kbsite) oder ein Datenordner: dann alle Standorte darin\n"
             "  ZIEL      ein Ordner für die Bilder <Standort>_NN.png (wird bei Bedarf angelegt)\n"
             "            oder eine Datei auf .pdf: alle Seiten in einem PDF-Dokument\n"
             "            oder eine Datei auf .csv: die Portliste als CSV (UTF-8, Semikolon)\n"
             "            oder eine Datei auf .xlsx: die Portliste als XLSX-Arbeitsmappe\n\nOptionen:\n") +
         OptionsHelp(OptionDefs());
}

// The German reason for a command line the parser refused; its own texts are English.
QString ParserError(const QCommandLineParser& parser, const QStringList& args) {
  if (parser.unknownOptionNames().isEmpty() && args.last() == QStringLiteral("--width"))
    return QStringLiteral("Nach --width fehlt die Breite in Pixeln.");
  return ParserErrorText(parser);
}

// Throws ERackoraError with the reason; the caller prints the usage line with it.
TOptions ParseArguments(const QStringList& args) {
  QCommandLineParser parser;
  AddOptions(parser, OptionDefs());
  if (!parser.parse(args)) throw ERackoraError(ParserError(parser, args));

  TOptions options;
  options.Help = parser.isSet(QStringLiteral("help"));
  options.Version = parser.isSet(QStringLiteral("version"));
  if (options.Help || options.Version) return options;
  if (parser.isSet(QStringLiteral("width"))) {
    const QString widthText = parser.value(QStringLiteral("width"));
    bool ok = false;
    options.WidthPx = widthText.toInt(&ok);
    if (!ok || options.WidthPx < MinWidthPx || options.WidthPx > MaxWidthPx)
      throw ERackoraError(QStringLiteral("Ungültige Breite \"%1\": erlaubt sind %2 bis %3 Pixel.")
                              .arg(widthText, QString::number(MinWidthPx), QString::number(MaxWidthPx)));
  }
  const QStringList positional = parser.positionalArguments();
  if (positional.size() != 2)
    throw ERackoraError(QStringLiteral("Eingabe (Standort-Datei oder Datenordner) und Ziel werden benötigt."));
  options.Input = positional[0];
  options.Output = positional[1];
  return options;
}

// Messages name the site file; the reader's own messages mostly do already.
QString WithFileName(const QString& message, const QString& siteFile) {
  const QString name = QFileInfo(siteFile).fileName();
  if (name.isEmpty() || message.contains(name)) return message;
  return QStringLiteral("\"%1\": %2").arg(name, message);
}

bool IsPdfPath(const QString& path) { return path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive); }
bool IsPortListPath(const QString& path) {
  return path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive) ||
         path.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive);
}

// The sites to export: the one site file, or every site file of a data folder sorted by site
// name as the program shows them. A folder's damaged files are reported on `err` and skipped.
std::vector<std::unique_ptr<TSite>> LoadSites(const QString& input, QTextStream& err, bool& anyFailed) {
  std::vector<std::unique_ptr<TSite>> sites;
  const QFileInfo info(input);
  // The reader would call a missing file "no valid site file", which sends the user looking
  // for damage instead of a typing error.
  if (!info.exists())
    throw ERackoraError(QStringLiteral("Die Datei \"%1\" wurde nicht gefunden.").arg(QDir::toNativeSeparators(input)));
  if (!info.isDir()) {
    sites.push_back(TWorkspace::LoadSiteFile(input));
    return sites;
  }
  const QDir dir(input);
  for (const QFileInfo& file :
       dir.entryInfoList({QStringLiteral("*.kbsite")}, QDir::Files | QDir::Hidden, QDir::Name)) {
    try {
      sites.push_back(TWorkspace::LoadSiteFile(file.filePath()));
    } catch (const ERackoraError& e) {
      err << QStringLiteral("Übersprungen: ") << WithFileName(e.Message(), file.filePath()) << Qt::endl;
      anyFailed = true;
    }
  }
  if (sites.empty() && !anyFailed)
    throw ERackoraError(
        QStringLiteral("Im Ordner \"%1\" gibt es keine Standort-Dateien.").arg(QDir::toNativeSeparators(input)));
  SortByName(sites);
  return sites;
}

// Every site's pages as "<site>_NN.png" in the folder; sites whose names give the same file name
// get " (2)", " (3)" … so that no site's pages replace another's.
int ExportPng(const std::vector<std::unique_ptr<TSite>>& sites, const TOptions& options, QTextStream& out) {
  QDir dir(options.Output);
  if (!dir.mkpath(QStringLiteral(".")))
    throw ERackoraError(QStringLiteral("Der Zielordner \"%1\" konnte nicht angelegt werden.").arg(options.Output));
  QSet<QString> stems;
  int total = 0;
  for (const auto& site : sites) {
    QString stem = SafeFileName(site->Name);
    for (int n = 2; stems.contains(stem.toLower()); ++n)
      stem = SafeFileName(site->Name) + QStringLiteral(" (%1)").arg(n);
    stems.insert(stem.toLower());
    const TPageList pages = BuildPages(site.get(), true);
    const int count = static_cast<int>(pages.size());
    const auto pathOf = [&](int i) { return dir.filePath(PageFileName(stem, i + 1, count)); };
    WritePagesPng(pages, options.WidthPx, pathOf, [&](int done, int) {
      if (done > 0)
        out << PageText(done, count) << QStringLiteral(": ") << QFileInfo(pathOf(done - 1)).fileName()
            << QStringLiteral("  ") << PageTitle(pages[done - 1]) << Qt::endl;
      return true;
    });
    total += count;
  }
  out << QStringLiteral("%1 Seiten (%2 × %3 Pixel) nach \"%4\" geschrieben.")
             .arg(QString::number(total), QString::number(options.WidthPx),
                  QString::number(PageHeightPx(options.WidthPx)), QDir::toNativeSeparators(dir.absolutePath()))
      << Qt::endl;
  return total;
}

// All pages in one PDF, numbered through as when the program prints them together.
int ExportPdf(const std::vector<std::unique_ptr<TSite>>& sites, const TOptions& options, QTextStream& out) {
  TPageList pages;
  for (const auto& site : sites) {
    const TPageList sitePages = BuildPages(site.get(), true);
    pages.insert(pages.end(), sitePages.begin(), sitePages.end());
  }
  const int count = static_cast<int>(pages.size());
  if (count == 0) {
    out << QStringLiteral("Es gibt keine druckbaren Seiten; es wurde nichts geschrieben.") << Qt::endl;
    return 0;
  }
  WritePagesPdf(pages, options.Output);
  for (int i = 0; i < count; ++i)
    out << PageText(i + 1, count) << QStringLiteral(": ") << PageTitle(pages[i]) << Qt::endl;
  out << QStringLiteral("%1 Seiten als PDF nach \"%2\" geschrieben.")
             .arg(QString::number(count), QDir::toNativeSeparators(QFileInfo(options.Output).absoluteFilePath()))
      << Qt::endl;
  return count;
}

// One row per port of all the sites, in the order they were loaded.
qint64 ExportPortList(std::vector<std::unique_ptr<TSite>> sites, const TOptions& options, QTextStream& out) {
  TProject root;
  for (auto& site : sites) root.AddChild(std::move(site));
  const qint64 rows = WritePortList(root, options.Output);
  out << QStringLiteral("%1 Ports als %2 nach \"%3\" geschrieben.")
             .arg(GermanCount(rows), QFileInfo(options.Output).suffix().toUpper(),
                  QDir::toNativeSeparators(QFileInfo(options.Output).absoluteFilePath()))
      << Qt::endl;
  return rows;
}

int Export(const TOptions& options, QTextStream& out, QTextStream& err) {
  bool anyFailed = false;
  std::vector<std::unique_ptr<TSite>> sites = LoadSites(options.Input, err, anyFailed);
  if (IsPortListPath(options.Output)) {
    try {
      ExportPortList(std::move(sites), options, out);
    } catch (const ERackoraError& e) {  // names the list's file: the site file is not to blame
      err << QStringLiteral("Export fehlgeschlagen: ") << e.Message() << Qt::endl;
      return 1;
    }
  } else if (IsPdfPath(options.Output)) {
    ExportPdf(sites, options, out);
  } else {
    ExportPng(sites, options, out);
  }
  return anyFailed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");  // never shows a window, so it runs without a display
  QGuiApplication app(argc, argv);
  QGuiApplication::setApplicationVersion(QStringLiteral(RACKORA_VERSION));
  InstallFontSubstitutes();
  QTextStream out(stdout), err(stderr);

  TOptions options;
  try {
    options = ParseArguments(app.arguments());
  } catch (const ERackoraError& e) {
    err << e.Message() << Qt::endl << Usage << Qt::endl;
    return 2;
  }
  if (options.Help) {
    out << HelpText() << Qt::flush;
    return 0;
  }
  if (options.Version) {
    out << QStringLiteral("rackora-export ") << QGuiApplication::applicationVersion() << Qt::endl;
    return 0;
  }
  try {
    return Export(options, out, err);
  } catch (const ERackoraError& e) {
    err << QStringLiteral("Export fehlgeschlagen: ") << WithFileName(e.Message(), options.Input) << Qt::endl;
  } catch (const std::bad_alloc&) {
    err << QStringLiteral("Export fehlgeschlagen: ")
        << WithFileName(QStringLiteral("Nicht genug Arbeitsspeicher."), options.Input) << Qt::endl;
  } catch (const std::exception& e) {
    err << QStringLiteral("Export fehlgeschlagen: ")
        << WithFileName(QStringLiteral("Unerwarteter Fehler: ") + QString::fromLocal8Bit(e.what()), options.Input)
        << Qt::endl;
  }
  return 1;
}
