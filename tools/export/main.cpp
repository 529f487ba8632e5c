// rackora-export SITE TARGET [--width PX]: writes every printed page of a site file, or of every
// site of a data folder, as TARGET/<site>_NN.png or, for a TARGET ending in .pdf, as one PDF
// document; one line per page and a summary. A TARGET ending in .csv or .xlsx gets the port list
// of all those sites instead. With --labels KIND [--sheet KEY] [--start N] the labels of all those
// sites go to a TARGET ending in .pdf (label sheets, or strips on plain A4) or .csv. The reason and
// a non-zero exit code when something cannot be read or written. It speaks the system's language:
// German, else English.
#include "HeapGrowth.h"
#include "LabelCsv.h"
#include "LabelPages.h"
#include "Language.h"
#include "OptionTable.h"
#include "PageOutput.h"
#include "PortList.h"
#include "RuntimeFolder.h"
#include "uDraw.h"
#include "uPrint.h"
#include "uWorkspace.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSet>
#include <QTextStream>

#include <algorithm>
#include <climits>
#include <optional>

// The text context of the exporter's texts; every text is made after the translation is installed.
struct TExportText {
  Q_DECLARE_TR_FUNCTIONS(TExportText)
};

namespace {

constexpr int MinWidthPx = 100;
constexpr int MaxWidthPx = 10000;

QString Usage() {
  return TExportText::tr(
      "Aufruf: rackora-export STANDORT ZIEL [--width PX] [--labels ART [--sheet BOGEN] [--start N]]");
}

// The n of a translated count phrase, which chooses its grammatical number.
int Numerus(qint64 count) { return static_cast<int>(std::min<qint64>(count, INT_MAX)); }

// The label kinds by the names the command line gives them.
const std::vector<std::pair<QString, TLabelKind>>& LabelKinds() {
  static const std::vector<std::pair<QString, TLabelKind>> kinds{{QStringLiteral("strips"), lkStrips},
                                                                 {QStringLiteral("outlets"), lkOutlets},
                                                                 {QStringLiteral("cables"), lkCables}};
  return kinds;
}

// "a, b und c" ("a, b and c"), or "a, b oder c" ("a, b or c") when `alternatives`.
QString ListText(const QStringList& items, bool alternatives = false) {
  if (items.size() < 2) return items.join(QString());
  const QString head = items.mid(0, items.size() - 1).join(QStringLiteral(", "));
  return (alternatives ? TExportText::tr("%1 oder %2") : TExportText::tr("%1 und %2")).arg(head, items.last());
}

QString KindNames() {
  QStringList names;
  for (const auto& kind : LabelKinds()) names << kind.first;
  return ListText(names);
}

QString SheetKeys(bool alternatives = false) {
  QStringList keys;
  for (const TLabelSheet& sheet : BuiltInSheets()) keys << SheetKey(sheet);
  return ListText(keys, alternatives);
}

struct TOptions {
  QString Input;   // a site file or a data folder
  QString Output;  // a folder for PNG files, or a file ending in .pdf, .csv or .xlsx
  int WidthPx = ExportWidthPx;
  std::optional<TLabelKind> Labels;  // labels instead of pages or the port list
  TLabelSheet Sheet = BuiltInSheets()[0];
  int Start = 0;  // the first sheet's first slot taken, 0-based
  bool Help = false;
  bool Version = false;
};

std::vector<TOptionDef> OptionDefs() {
  return WithHelpAndVersion(
      {{{"width"},
        TExportText::tr("PX", "value of --width"),
        TExportText::tr("Breite jedes PNG-Bildes in Pixeln, %1 bis %2 (Vorgabe %3 = 300 dpi)")
            .arg(QString::number(MinWidthPx), QString::number(MaxWidthPx), QString::number(ExportWidthPx))},
       {{"labels"},
        TExportText::tr("ART", "value of --labels"),
        TExportText::tr("Etiketten statt Seiten: strips (Beschriftungsstreifen der Geräte), outlets (je Dose) "
                        "oder cables (je Kabelende, mit QR-Code)")},
       {{"sheet"},
        TExportText::tr("BOGEN", "value of --sheet"),
        TExportText::tr("Etikettenbogen nach Etikettengröße in mm: %1 (Vorgabe %2; nicht für strips)")
            .arg(SheetKeys(true), SheetKey(BuiltInSheets()[0]))},
       {{"start"},
        TExportText::tr("N", "value of --start"),
        TExportText::tr("Platz des ersten Etiketts auf dem ersten Bogen, zeilenweise gezählt (Vorgabe 1): "
                        "für angebrochene Bögen")}});
}

QString HelpText() {
  return Usage() +
         TExportText::tr(
             "\n\nSchreibt jede Druckseite (A4 quer) eines Standorts als PNG-Bild in einen Ordner "
             "oder alle zusammen als ein PDF-Dokument, oder die Portliste aller Ports als Tabelle, "
             "oder mit --labels die Etiketten aller Ports.\n\n"
             "Argumente:\n"
             "  STANDORT  eine Standort-Datei (.kbsite) oder ein Datenordner: dann alle Standorte darin\n"
             "  ZIEL      ein Ordner für die Bilder <Standort>_NN.png (wird bei Bedarf angelegt)\n"
             "            oder eine Datei auf .pdf: alle Seiten in einem PDF-Dokument\n"
             "            oder eine Datei auf .csv: die Portliste als CSV (UTF-8, Semikolon)\n"
             "            oder eine Datei auf .xlsx: die Portliste als XLSX-Arbeitsmappe\n"
             "            mit --labels eine Datei auf .pdf: die Etiketten auf A4-Etikettenbögen,\n"
             "            die Streifen auf A4 quer mit Schnittmarken\n"
             "            oder eine Datei auf .csv: die Etikettentexte für Etikettendrucker (UTF-8, Semikolon)\n"
             "\nOptionen:\n") +
         OptionsHelp(OptionDefs());
}

// The reason for a command line the parser refused; its own texts are English only.
QString ParserError(const QCommandLineParser& parser, const QStringList& args) {
  static const std::pair<const char*, const char*> missing[] = {
      {"--width", QT_TRANSLATE_NOOP("TExportText", "Nach %1 fehlt die Breite in Pixeln.")},
      {"--labels", QT_TRANSLATE_NOOP("TExportText", "Nach %1 fehlt die Etikettenart.")},
      {"--sheet", QT_TRANSLATE_NOOP("TExportText", "Nach %1 fehlt der Etikettenbogen.")},
      {"--start", QT_TRANSLATE_NOOP("TExportText", "Nach %1 fehlt der Platz des ersten Etiketts.")}};
  if (parser.unknownOptionNames().isEmpty())
    for (const auto& [option, text] : missing)
      if (args.last() == QLatin1String(option))
        return QCoreApplication::translate("TExportText", text).arg(QLatin1String(option));
  return ParserErrorText(parser);
}

bool IsPdfPath(const QString& path) { return path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive); }
bool IsCsvPath(const QString& path) { return path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive); }
bool IsPortListPath(const QString& path) {
  return IsCsvPath(path) || path.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive);
}

// --labels, --sheet and --start into the options; the target must be known already.
void ParseLabelOptions(const QCommandLineParser& parser, TOptions& options) {
  const bool sheetSet = parser.isSet(QStringLiteral("sheet")), startSet = parser.isSet(QStringLiteral("start"));
  if (!parser.isSet(QStringLiteral("labels"))) {
    if (sheetSet || startSet)
      throw ERackoraError(TExportText::tr("%1 gilt nur zusammen mit --labels.")
                              .arg(sheetSet ? QStringLiteral("--sheet") : QStringLiteral("--start")));
    return;
  }
  const QString kindText = parser.value(QStringLiteral("labels"));
  for (const auto& [name, kind] : LabelKinds())
    if (kindText.trimmed().compare(name, Qt::CaseInsensitive) == 0) options.Labels = kind;
  if (!options.Labels)
    throw ERackoraError(TExportText::tr("Unbekannte Etikettenart \"%1\": erlaubt sind %2.").arg(kindText, KindNames()));
  if (sheetSet) {
    const QString key = parser.value(QStringLiteral("sheet"));
    const std::optional<TLabelSheet> sheet = SheetByKey(key);
    if (!sheet)
      throw ERackoraError(TExportText::tr("Unbekannter Etikettenbogen \"%1\": erlaubt sind %2.").arg(key, SheetKeys()));
    options.Sheet = *sheet;
  }
  if (startSet) {
    const QString startText = parser.value(QStringLiteral("start"));
    bool ok = false;
    const int start = startText.toInt(&ok);
    const int perSheet = options.Sheet.PerSheet();
    if (!ok || start < 1 || start > perSheet)
      throw ERackoraError(TExportText::tr("Ungültiger Startplatz \"%1\": Der Bogen %2 hat die Plätze 1 bis %3.")
                              .arg(startText, SheetKey(options.Sheet), QString::number(perSheet)));
    options.Start = start - 1;
  }
  if (!IsPdfPath(options.Output) && !IsCsvPath(options.Output))
    throw ERackoraError(
        TExportText::tr("Etiketten werden in eine Datei auf .pdf oder .csv geschrieben, nicht nach \"%1\".")
            .arg(QDir::toNativeSeparators(options.Output)));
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
      throw ERackoraError(TExportText::tr("Ungültige Breite \"%1\": erlaubt sind %2 bis %3 Pixel.")
                              .arg(widthText, QString::number(MinWidthPx), QString::number(MaxWidthPx)));
  }
  const QStringList positional = parser.positionalArguments();
  if (positional.size() != 2)
    throw ERackoraError(TExportText::tr("Eingabe (Standort-Datei oder Datenordner) und Ziel werden benötigt."));
  options.Input = positional[0];
  options.Output = positional[1];
  ParseLabelOptions(parser, options);
  return options;
}

// Messages name the site file; the reader's own messages mostly do already.
QString WithFileName(const QString& message, const QString& siteFile) {
  const QString name = QFileInfo(siteFile).fileName();
  if (name.isEmpty() || message.contains(name)) return message;
  return QStringLiteral("\"%1\": %2").arg(name, message);
}

// The sites to export: the one site file, or every site file of a data folder sorted by site
// name as the program shows them. A folder's damaged files are reported on `err` and skipped.
std::vector<std::unique_ptr<TSite>> LoadSites(const QString& input, QTextStream& err, bool& anyFailed) {
  std::vector<std::unique_ptr<TSite>> sites;
  const QFileInfo info(input);
  // The reader would call a missing file "no valid site file", which sends the user looking
  // for damage instead of a typing error.
  if (!info.exists())
    throw ERackoraError(TExportText::tr("Die Datei \"%1\" wurde nicht gefunden.").arg(QDir::toNativeSeparators(input)));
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
      err << TExportText::tr("Übersprungen: %1").arg(WithFileName(e.Message(), file.filePath())) << Qt::endl;
      anyFailed = true;
    }
  }
  if (sites.empty() && !anyFailed)
    throw ERackoraError(
        TExportText::tr("Im Ordner \"%1\" gibt es keine Standort-Dateien.").arg(QDir::toNativeSeparators(input)));
  SortByName(sites);
  return sites;
}

// Every site's pages as "<site>_NN.png" in the folder; sites whose names give the same file name
// get " (2)", " (3)" … so that no site's pages replace another's.
int ExportPng(const std::vector<std::unique_ptr<TSite>>& sites, const TOptions& options, QTextStream& out) {
  QDir dir(options.Output);
  if (!dir.mkpath(QStringLiteral(".")))
    throw ERackoraError(TExportText::tr("Der Zielordner \"%1\" konnte nicht angelegt werden.").arg(options.Output));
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
  out << TExportText::tr("%1 Seiten (%2 × %3 Pixel) nach \"%4\" geschrieben.", nullptr, total)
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
    out << TExportText::tr("Es gibt keine druckbaren Seiten; es wurde nichts geschrieben.") << Qt::endl;
    return 0;
  }
  WritePagesPdf(pages, options.Output);
  for (int i = 0; i < count; ++i)
    out << PageText(i + 1, count) << QStringLiteral(": ") << PageTitle(pages[i]) << Qt::endl;
  out << TExportText::tr("%1 Seiten als PDF nach \"%2\" geschrieben.", nullptr, count)
             .arg(QString::number(count), QDir::toNativeSeparators(QFileInfo(options.Output).absoluteFilePath()))
      << Qt::endl;
  return count;
}

// The sites moved under one root, in the order they were loaded: walked once, the tree gives
// their ports in that order.
std::unique_ptr<TProject> UnderOneRoot(std::vector<std::unique_ptr<TSite>> sites) {
  auto root = std::make_unique<TProject>();
  for (auto& site : sites) root->AddChild(std::move(site));
  return root;
}

// One row per port of all the sites, in the order they were loaded.
qint64 ExportPortList(std::vector<std::unique_ptr<TSite>> sites, const TOptions& options, QTextStream& out) {
  const std::unique_ptr<TProject> root = UnderOneRoot(std::move(sites));
  const qint64 rows = WritePortList(*root, options.Output);
  out << TExportText::tr("%1 Ports als %2 nach \"%3\" geschrieben.", nullptr, Numerus(rows))
             .arg(ShownCount(rows), QFileInfo(options.Output).suffix().toUpper(),
                  QDir::toNativeSeparators(QFileInfo(options.Output).absoluteFilePath()))
      << Qt::endl;
  return rows;
}

QString AbsoluteTarget(const QString& path) { return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()); }

// The labels of all the sites in the order they were loaded: strips on plain A4, the others on
// label sheets, both as one PDF, or the texts of all of them as CSV.
void ExportLabels(std::vector<std::unique_ptr<TSite>> sites, const TOptions& options, QTextStream& out) {
  const std::unique_ptr<TProject> root = UnderOneRoot(std::move(sites));
  TLabelChoice choice;
  choice.Kind = *options.Labels;
  const QString target = AbsoluteTarget(options.Output);
  const QString nothing = TExportText::tr("Es gibt keine Etiketten; es wurde nichts geschrieben.");
  // Writes the PDF and says what went on how many pages; `pagesText` gives the count phrase.
  const auto writePdf = [&](const TPageSource& pages, const QString& labelsText, auto pagesText) {
    const int written = WritePagesPdf(pages, options.Output);
    out << TExportText::tr("%1 auf %2 als PDF nach \"%3\" geschrieben.", "labels on sheets")
               .arg(labelsText, pagesText(written), target)
        << Qt::endl;
  };
  if (choice.Kind == lkStrips && IsPdfPath(options.Output)) {
    std::vector<TStripPiece> pieces = PanelStrips(*root, choice, TStripPages::MaxPieceWidth());
    if (pieces.empty()) {
      out << nothing << Qt::endl;
      return;
    }
    const qint64 count = static_cast<qint64>(pieces.size());
    const TStripPages pages(std::move(pieces));
    writePdf(pages, TExportText::tr("%1 Streifen", nullptr, Numerus(count)).arg(ShownCount(count)),
             [](int n) { return TExportText::tr("%1 Seiten", nullptr, n).arg(QString::number(n)); });
    return;
  }
  const std::vector<TLabel> labels = CollectLabels(*root, choice);
  if (labels.empty()) {
    out << nothing << Qt::endl;
    return;
  }
  const qint64 count = static_cast<qint64>(labels.size());
  if (IsCsvPath(options.Output)) {
    WriteLabelCsv(labels, options.Output);
    out << TExportText::tr("%1 Etiketten als CSV nach \"%2\" geschrieben.", nullptr, Numerus(count))
               .arg(ShownCount(count), target)
        << Qt::endl;
    return;
  }
  const TLabelSheetPages pages(labels, options.Sheet, options.Start);
  writePdf(pages, TExportText::tr("%1 Etiketten", nullptr, Numerus(count)).arg(ShownCount(count)),
           [](int n) { return TExportText::tr("%1 Bögen", nullptr, n).arg(QString::number(n)); });
}

int Export(const TOptions& options, QTextStream& out, QTextStream& err) {
  bool anyFailed = false;
  std::vector<std::unique_ptr<TSite>> sites = LoadSites(options.Input, err, anyFailed);
  if (options.Labels || IsPortListPath(options.Output)) {
    try {
      if (options.Labels)
        ExportLabels(std::move(sites), options, out);
      else
        ExportPortList(std::move(sites), options, out);
    } catch (const ERackoraError& e) {  // names the target: the site file is not to blame
      err << TExportText::tr("Export fehlgeschlagen: %1").arg(e.Message()) << Qt::endl;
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
  GrowHeapsInLargeSteps();
  qputenv("QT_QPA_PLATFORM", "offscreen");  // never shows a window, so it runs without a display
  ProvideRuntimeFolder();                   // which the platform wants, and warns without
  QGuiApplication app(argc, argv);
  QGuiApplication::setApplicationVersion(QStringLiteral(RACKORA_VERSION));
  // The system's language, as command-line tools speak it; German needs no translation.
  TTranslations translations;
  if (SpeaksEnglish(TLanguage::System)) translations.Install(app, true);
  InstallFontSubstitutes();
  QTextStream out(stdout), err(stderr);

  TOptions options;
  try {
    options = ParseArguments(app.arguments());
  } catch (const ERackoraError& e) {
    err << e.Message() << Qt::endl << Usage() << Qt::endl;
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
    err << TExportText::tr("Export fehlgeschlagen: %1").arg(WithFileName(e.Message(), options.Input)) << Qt::endl;
  } catch (const std::bad_alloc&) {
    err << TExportText::tr("Export fehlgeschlagen: %1")
               .arg(WithFileName(TExportText::tr("Nicht genug Arbeitsspeicher."), options.Input))
        << Qt::endl;
  } catch (const std::exception& e) {
    const QString reason = TExportText::tr("Unerwarteter Fehler: %1").arg(QString::fromLocal8Bit(e.what()));
    err << TExportText::tr("Export fehlgeschlagen: %1").arg(WithFileName(reason, options.Input)) << Qt::endl;
  }
  return 1;
}
