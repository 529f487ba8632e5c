// rackora-export SITEFILE OUTDIR [--width PX]: writes every printed page of one site file as
// OUTDIR/<site>_NN.png, one line per page and a summary; the German reason and a non-zero exit
// code when something cannot be read or written.
#include "SafeWrite.h"
#include "uDraw.h"
#include "uPrint.h"
#include "uWorkspace.h"

#include <QDir>
#include <QFile>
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
};

// Throws ERackoraError with the reason; the caller prints the usage line with it.
TOptions ParseArguments(const QStringList& args) {
  TOptions options;
  QStringList positional;
  for (qsizetype i = 1; i < args.size(); ++i) {
    QString widthText;
    if (args[i] == QStringLiteral("--width")) {
      if (i + 1 >= args.size()) throw ERackoraError(QStringLiteral("Nach --width fehlt die Breite in Pixeln."));
      widthText = args[++i];
    } else if (args[i].startsWith(QStringLiteral("--width="))) {
      widthText = args[i].mid(8);
    } else if (args[i].startsWith(QStringLiteral("--"))) {
      throw ERackoraError(QStringLiteral("Unbekannte Option \"%1\".").arg(args[i]));
    } else {
      positional << args[i];
      continue;
    }
    bool ok = false;
    options.WidthPx = widthText.toInt(&ok);
    if (!ok || options.WidthPx < MinWidthPx || options.WidthPx > MaxWidthPx)
      throw ERackoraError(QStringLiteral("Ungültige Breite \"%1\": erlaubt sind %2 bis %3 Pixel.")
                              .arg(widthText, QString::number(MinWidthPx), QString::number(MaxWidthPx)));
  }
  if (positional.size() != 2) throw ERackoraError(QStringLiteral("Standortdatei und Zielordner werden benötigt."));
  options.SiteFile = positional[0];
  options.OutDir = positional[1];
  return options;
}

// Written under name.tmp first; the finished file replaces the target in one rename.
void WritePng(const QImage& image, const QString& path) {
  const QString tmp = BeginSafeWrite(path);
  QImageWriter writer(tmp, "png");
  if (!writer.write(image)) {
    QFile::remove(tmp);
    throw ERackoraError(QStringLiteral("\"%1\" konnte nicht geschrieben werden: %2")
                            .arg(QFileInfo(path).fileName(), writer.errorString()));
  }
  CommitSafeWrite(tmp, path);
}

int Export(const TOptions& options, QTextStream& out) {
  const std::unique_ptr<TSite> site = TWorkspace::LoadSiteFile(options.SiteFile);
  QDir dir(options.OutDir);
  if (!dir.mkpath(QStringLiteral(".")))
    throw ERackoraError(QStringLiteral("Der Zielordner \"%1\" konnte nicht angelegt werden.").arg(options.OutDir));

  const TPageList pages = BuildPages(site.get(), true);
  const int count = static_cast<int>(pages.size());
  const QString stem = SafeFileName(site->Name);
  for (int i = 0; i < count; ++i) {
    const QString name = stem + QStringLiteral("_") + ZeroPad(i + 1, 2) + QStringLiteral(".png");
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
  InstallFontSubstitutes();
  QTextStream out(stdout), err(stderr);

  TOptions options;
  try {
    options = ParseArguments(app.arguments());
  } catch (const ERackoraError& e) {
    err << e.Message() << Qt::endl << Usage << Qt::endl;
    return 2;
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
