// rackora-export SITEFILE OUTDIR [--width PX]: writes every printed page of one site file as
// OUTDIR/<site>_NN.png, one line per page and a summary; the German reason and a non-zero exit
// code when something cannot be read or written.
#include "FileErrorText.h"
#include "PageFiles.h"
#include "SafeWrite.h"
#include "uDraw.h"
#include "uPrint.h"
#include "uWorkspace.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QTextStream>

namespace {

constexpr int MinWidthPx = 100;
constexpr int MaxWidthPx = 10000;

const QString Usage = QStringLiteral("Aufruf: rackora-export STANDORTDATEI ZIELORDNER [--width PX]");

struct TOptions {
  QString SiteFile;
  QString OutDir;
  int WidthPx = ExportWidthPx;
  bool Help = false;
  bool Version = false;
};

// The options in the order the help lists them; the parser and the help text both read this table.
struct TOptionDef {
  QStringList Names;
  QString ValueName;  // empty for a switch
  QString Description;
};

const std::vector<TOptionDef>& OptionDefs() {
  static const std::vector<TOptionDef> defs = {
      {{"width"}, "PX",
       QStringLiteral("Breite jeder Seite in Pixeln, %1 bis %2 (Vorgabe %3 = 300 dpi)")
           .arg(QString::number(MinWidthPx), QString::number(MaxWidthPx), QString::number(ExportWidthPx))},
      {{"h", "help"}, {}, QStringLiteral("Zeigt diese Hilfe an.")},
      {{"V", "version"}, {}, QStringLiteral("Zeigt die Versionsnummer an.")},
  };
  return defs;
}

QString OptionText(const TOptionDef& def) {
  QStringList names;
  for (const QString& n : def.Names) names << (n.size() == 1 ? "-" : "--") + n;
  return names.join(QStringLiteral(", ")) + (def.ValueName.isEmpty() ? QString() : " " + def.ValueName);
}

QString HelpText() {
  QString text = Usage + QStringLiteral(
                             "\n\nSchreibt jede Druckseite einer Standort-Datei als PNG-Bild (A4 quer) in den "
                             "Zielordner.\n\nArgumente:\n"
                             "  STANDORTDATEI  die Standort-Datei (.kbsite)\n"
                             "  ZIELORDNER     der Ordner für die Bilder; er wird bei Bedarf angelegt\n\nOptionen:\n");
  for (const TOptionDef& def : OptionDefs()) text += "  " + OptionText(def).leftJustified(15) + def.Description + "\n";
  return text;
}

// The German reason for a command line the parser refused; its own texts are English.
QString ParserError(const QCommandLineParser& parser, const QStringList& args) {
  if (!parser.unknownOptionNames().isEmpty()) {
    const QString name = parser.unknownOptionNames().first();
    return QStringLiteral("Unbekannte Option \"%1\".").arg((name.size() == 1 ? "-" : "--") + name);
  }
  if (args.last() == QStringLiteral("--width")) return QStringLiteral("Nach --width fehlt die Breite in Pixeln.");
  return QStringLiteral("Die Befehlszeile ist ungültig.");
}

// Throws ERackoraError with the reason; the caller prints the usage line with it.
TOptions ParseArguments(const QStringList& args) {
  QCommandLineParser parser;
  for (const TOptionDef& def : OptionDefs()) parser.addOption(QCommandLineOption(def.Names, def.Description, def.ValueName));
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
  if (positional.size() != 2) throw ERackoraError(QStringLiteral("Standortdatei und Zielordner werden benötigt."));
  options.SiteFile = positional[0];
  options.OutDir = positional[1];
  return options;
}

// Written under name.tmp first; the finished file replaces the target in one rename. The image
// carries its resolution, so a viewer prints the page at A4 size.
void WritePng(QImage image, const QString& path) {
  const int dotsPerMeter = PageDotsPerMeter(image.width());
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  TSafeWrite file(path);
  QImageWriter writer(file.TmpPath(), "png");
  if (!writer.write(image))
    throw ERackoraError(QStringLiteral("\"%1\" konnte nicht geschrieben werden: %2")
                            .arg(QFileInfo(path).fileName(), GermanFileError(writer.errorString())));
  file.Commit();
}

int Export(const TOptions& options, QTextStream& out) {
  // The reader would call a missing file "no valid site file", which sends the user looking
  // for damage instead of a typing error.
  if (!QFileInfo::exists(options.SiteFile))
    throw ERackoraError(
        QStringLiteral("Die Datei \"%1\" wurde nicht gefunden.").arg(QDir::toNativeSeparators(options.SiteFile)));
  const std::unique_ptr<TSite> site = TWorkspace::LoadSiteFile(options.SiteFile);
  QDir dir(options.OutDir);
  if (!dir.mkpath(QStringLiteral(".")))
    throw ERackoraError(QStringLiteral("Der Zielordner \"%1\" konnte nicht angelegt werden.").arg(options.OutDir));

  const TPageList pages = BuildPages(site.get(), true);
  const int count = static_cast<int>(pages.size());
  const QString stem = SafeFileName(site->Name);
  for (int i = 0; i < count; ++i) {
    const QString name = PageFileName(stem, i + 1, count);
    WritePng(RenderPage(pages[i], i + 1, count, options.WidthPx), dir.filePath(name));
    out << PageText(i + 1, count) << QStringLiteral(": ") << name << QStringLiteral("  ") << PageTitle(pages[i])
        << Qt::endl;
  }
  out << QStringLiteral("%1 Seiten (%2 × %3 Pixel) nach \"%4\" geschrieben.")
             .arg(QString::number(count), QString::number(options.WidthPx),
                  QString::number(PageHeightPx(options.WidthPx)), QDir::toNativeSeparators(dir.absolutePath()))
      << Qt::endl;
  return 0;
}

// Messages name the site file; the reader's own messages mostly do already.
QString WithFileName(const QString& message, const QString& siteFile) {
  const QString name = QFileInfo(siteFile).fileName();
  if (name.isEmpty() || message.contains(name)) return message;
  return QStringLiteral("\"%1\": %2").arg(name, message);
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
    return Export(options, out);
  } catch (const ERackoraError& e) {
    err << QStringLiteral("Export fehlgeschlagen: ") << WithFileName(e.Message(), options.SiteFile) << Qt::endl;
  } catch (const std::bad_alloc&) {
    err << QStringLiteral("Export fehlgeschlagen: ")
        << WithFileName(QStringLiteral("Nicht genug Arbeitsspeicher."), options.SiteFile) << Qt::endl;
  } catch (const std::exception& e) {
    err << QStringLiteral("Export fehlgeschlagen: ")
        << WithFileName(QStringLiteral("Unerwarteter Fehler: ") + QString::fromLocal8Bit(e.what()), options.SiteFile)
        << Qt::endl;
  }
  return 1;
}
