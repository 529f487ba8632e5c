#include "DarkStyle.h"

#include "SafeWrite.h"
#include "ThemeRecolour.h"
#include "uModel.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QStandardPaths>

#include <utility>

// The sheet and its images are compiled into this static library; the reference links them in.
static void RegisterThemeResources() { Q_INIT_RESOURCE(theme); }

// The context of the dark style's messages.
struct TDarkStyleText {
  Q_DECLARE_TR_FUNCTIONS(TDarkStyleText)
};

namespace {
const QString StoredSource = QStringLiteral(":/DARKSTYLE");
QString GSource = StoredSource;

struct TPaletteEntry {
  QPalette::ColorGroup Group;
  QPalette::ColorRole Role;
  std::uint32_t Colour;
};

// The colours of everything the sheet leaves to the base style; the accents are blue like the
// sheet's, so they follow the theme's hue too.
constexpr TPaletteEntry DarkPaletteEntries[] = {
    {QPalette::All, QPalette::Window, 0xFF2D2D30},
    {QPalette::All, QPalette::WindowText, 0xFFEDEDED},
    {QPalette::All, QPalette::Base, 0xFF1E1E1E},
    {QPalette::All, QPalette::AlternateBase, 0xFF252526},
    {QPalette::All, QPalette::ToolTipBase, 0xFF3A3A3D},
    {QPalette::All, QPalette::ToolTipText, 0xFFEDEDED},
    {QPalette::All, QPalette::PlaceholderText, 0xFF8A8A8A},
    {QPalette::All, QPalette::Text, 0xFFEDEDED},
    {QPalette::All, QPalette::Button, 0xFF3A3A3D},
    {QPalette::All, QPalette::ButtonText, 0xFFEDEDED},
    {QPalette::All, QPalette::BrightText, 0xFFFFFFFF},
    {QPalette::All, QPalette::Light, 0xFF505054},
    {QPalette::All, QPalette::Midlight, 0xFF434347},
    {QPalette::All, QPalette::Mid, 0xFF38383B},
    {QPalette::All, QPalette::Dark, 0xFF1A1A1C},
    {QPalette::All, QPalette::Shadow, 0xFF101010},
    {QPalette::All, QPalette::Highlight, 0xFF1A5E9E},
    {QPalette::All, QPalette::HighlightedText, 0xFFFFFFFF},
    {QPalette::All, QPalette::Link, 0xFF3A96DD},
    {QPalette::All, QPalette::LinkVisited, 0xFF6A8FD8},
    {QPalette::Inactive, QPalette::Highlight, 0xFF094771},
    {QPalette::Disabled, QPalette::WindowText, 0xFF7A7A7A},
    {QPalette::Disabled, QPalette::Text, 0xFF7A7A7A},
    {QPalette::Disabled, QPalette::ButtonText, 0xFF6E6E6E},
    {QPalette::Disabled, QPalette::Base, 0xFF2A2A2C},
    {QPalette::Disabled, QPalette::Button, 0xFF303033},
    {QPalette::Disabled, QPalette::Highlight, 0xFF3E3E42},
    {QPalette::Disabled, QPalette::HighlightedText, 0xFF9A9A9A},
};

QPalette DarkPalette(std::optional<float> hue) {
  QPalette palette;
  for (const TPaletteEntry& e : DarkPaletteEntries) {
    const std::uint32_t colour = hue ? RecolourColor(e.Colour, *hue) : e.Colour;
    palette.setColor(e.Group, e.Role, QColor::fromRgba(colour));
  }
  return palette;
}

std::optional<QString> ReadSheet(const QString& folder) {
  QFile file(QDir(folder).filePath(QStringLiteral("dark.qss")));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  if (bytes.isEmpty()) return std::nullopt;
  return QString::fromUtf8(bytes);
}

// Writes every image of the source folder recoloured into `target`, a folder of the user's cache
// kept for the theme: the next start finds the images there and rewrites only those that differ,
// and a program that does not end normally leaves nothing behind that piles up.
void RecolourImages(const QString& folder, float hue, const QString& target) {
  if (!QDir().mkpath(target))
    throw ERackoraError(TDarkStyleText::tr("Kein Ordner für die Bilder der Darstellung: ") + target);
  const QDir source(folder);
  for (const QString& name : source.entryList({QStringLiteral("*.png")}, QDir::Files)) {
    QImageReader reader(source.filePath(name));
    QImage image = reader.read();
    if (image.isNull()) continue;  // the sheet then shows no image there, as Qt does for a broken one
    RecolourBitmap(image, hue);
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
      throw ERackoraError(TDarkStyleText::tr("Bild der Darstellung nicht schreibbar: ") + name);
    const QString path = QDir(target).filePath(name);
    QFile cached(path);
    if (cached.open(QIODevice::ReadOnly) && cached.readAll() == png) continue;
    cached.close();
    TSafeWrite safe(path);
    QFile file(safe.TmpPath());
    if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size())
      throw ERackoraError(TDarkStyleText::tr("Bild der Darstellung nicht schreibbar: ") + name);
    file.close();
    safe.Commit();
  }
}
}  // namespace

QString DarkStyleImageFolder(int index) {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
      .filePath(index == 3 ? QStringLiteral("Rackora/Darstellung-Orange")
                           : QStringLiteral("Rackora/Darstellung-Gruen"));
}

QString DarkStyleSource() { return GSource; }
void SetDarkStyleSource(const QString& folder) { GSource = folder; }

std::optional<TDarkStyle> LoadDarkStyle(int index) {
  RegisterThemeResources();
  const std::optional<QString> sheet = ReadSheet(GSource);
  if (!sheet) return std::nullopt;
  TDarkStyle style;
  if (index == 2) {
    style.Sheet = *sheet;
    style.Palette = DarkPalette(std::nullopt);
    return style;
  }
  const float hue = index == 3 ? OrangeHue : GreenHue;
  const QString images = DarkStyleImageFolder(index);
  RecolourImages(GSource, hue, images);
  // The sheet names its images by resource path; the recoloured copies replace them.
  QString recoloured = RecolourSheet(*sheet, hue);
  recoloured.replace(QStringLiteral("url(\"") + StoredSource + '/', QStringLiteral("url(\"") + images + '/');
  style.Sheet = recoloured;
  style.Palette = DarkPalette(hue);
  return style;
}
