#include "AppTheme.h"

#include "DarkStyle.h"
#include "FocusStyle.h"
#include "ThemeRecolour.h"
#include "uModel.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include <algorithm>

const std::array<QString, 4> ThemeNames = {"Hell", "Dunkel", "Dunkel-Blau", "Dunkel-Orange"};
namespace {
// German; translated when shown (ThemeCaption).
const char* const ThemeCaptions[] = {QT_TRANSLATE_NOOP("TThemeText", "Hell (Windows)"),
                                     QT_TRANSLATE_NOOP("TThemeText", "Dunkel – grüne Akzente"),
                                     QT_TRANSLATE_NOOP("TThemeText", "Dunkel – blaue Akzente"),
                                     QT_TRANSLATE_NOOP("TThemeText", "Dunkel – orange Akzente")};

int GCurrentTheme = 0;
QString GLightStyleName;  // the toolkit's default style, remembered before the first switch

QApplication* Application() { return qobject_cast<QApplication*>(QCoreApplication::instance()); }

// The base style of that name, under the ring that shows the focus.
void UseBaseStyle(const QString& name) {
  const auto* current = dynamic_cast<const TFocusStyle*>(QApplication::style());
  if (current && current->baseStyle()->name().compare(name, Qt::CaseInsensitive) == 0) return;
  if (QStyle* base = QStyleFactory::create(name)) QApplication::setStyle(new TFocusStyle(base));
}

void ActivateLightStyle(QApplication& app) {
  app.setStyleSheet(QString());
  UseBaseStyle(GLightStyleName);
  QApplication::setPalette(QPalette());  // the style's standard palette
  // except for a selection background dark enough for its white text, in the style's own hue
  QPalette palette = QApplication::palette();
  for (const auto group : {QPalette::Active, QPalette::Inactive}) {
    const std::uint32_t back = palette.color(group, QPalette::Highlight).rgba();
    const std::uint32_t text = palette.color(group, QPalette::HighlightedText).rgba();
    palette.setColor(group, QPalette::Highlight, QColor::fromRgba(ReadableColor(back, text, SelectionContrast)));
  }
  QApplication::setPalette(palette);
}

// The sheet is written for Fusion, the one base style every platform has.
void ActivateDarkStyle(QApplication& app, const TDarkStyle& style) {
  UseBaseStyle(QStringLiteral("Fusion"));
  QApplication::setPalette(style.Palette);
  app.setStyleSheet(style.Sheet);
}
}  // namespace

int CurrentTheme() { return GCurrentTheme; }
bool IsDarkTheme() { return GCurrentTheme != 0; }
QString ThemeName(int index) { return ThemeNames[std::clamp(index, 0, 3)]; }
QString ThemeCaption(int index) {
  return QCoreApplication::translate("TThemeText", ThemeCaptions[std::clamp(index, 0, 3)]);
}

int ThemeFromName(const QString& text) {
  const QString name = text.trimmed();
  for (int i = 0; i < 4; ++i)
    if (SameText(name, ThemeNames[i])) return i;
  return 0;
}

void ApplyTheme(int index) {
  index = std::clamp(index, 0, 3);
  std::optional<TDarkStyle> style;
  if (index != 0) {
    try {
      style = LoadDarkStyle(index);
    } catch (const std::exception&) {
      // A dark style that cannot be loaded leaves the light theme, without a message.
    }
  }
  const bool dark = style.has_value();
  if (QApplication* app = Application()) {
    if (GLightStyleName.isEmpty()) GLightStyleName = QApplication::style()->name();
    if (style)
      ActivateDarkStyle(*app, *style);
    else
      ActivateLightStyle(*app);
  }
  GCurrentTheme = dark ? index : 0;
}

std::uint32_t AccentColor() {
  static constexpr std::uint32_t accents[] = {0xFF0078D7, 0xFF3FB950, 0xFF3A96DD, 0xFFE8730C};
  return accents[GCurrentTheme];
}
std::uint32_t ThemeBackColor() { return IsDarkTheme() ? 0xFF262626 : 0xFFF4F4F4; }
std::uint32_t ThemeTextColor() { return IsDarkTheme() ? 0xFFEDEDED : 0xFF202020; }
std::uint32_t ThemeDimTextColor() { return IsDarkTheme() ? 0xFF9A9A9A : 0xFF707070; }
