// Window memory: size, position, maximised state, tree width and the editor rows' height kept in
// the settings file.
#include "WindowPlacement.h"
#include "uMain.h"
#include "uSettings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSplitter>

#include <optional>

namespace {
const QString Section = QStringLiteral("Fenster");

// A stored whole number; none when the key is missing or was edited into something else.
std::optional<int> IntSetting(const QString& key) {
  bool ok = false;
  const int value = ReadSetting(Section, key, QString()).trimmed().toInt(&ok);
  return ok ? std::optional<int>(value) : std::nullopt;
}
}  // namespace

void TMainForm::RestoreWindowPlacement() {
  const auto left = IntSetting("Links"), top = IntSetting("Oben");
  const auto w = IntSetting("Breite"), h = IntSetting("Hoehe");
  if (left && top && w > 0 && h > 0) {
    const QRect saved(*left, *top, *w, *h);
    const QScreen* screen = QGuiApplication::screenAt(saved.center());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (screen) setGeometry(RestoredGeometry(saved, screen->availableGeometry()));
  }
  if (const auto tree = IntSetting("Baumbreite"); tree > 0)
    FSplitter->setSizes({*tree, std::max(0, width() - *tree - FSplitter->handleWidth())});
  if (const auto editor = IntSetting("Editorhoehe"); editor > 0) FEditorLimit = *editor;
  if (IntSetting("Maximiert") == 1) setWindowState(windowState() | Qt::WindowMaximized);
}

void TMainForm::SaveWindowPlacement() {
  const bool maximized = isMaximized();
  // A maximised window comes back maximised, and at its former size once it is restored.
  const QRect r = maximized ? normalGeometry() : geometry();
  QList<QPair<QString, QString>> values;
  const auto add = [&values](const QString& key, int value) { values.append({key, QString::number(value)}); };
  if (r.isValid()) {
    add("Links", r.x());
    add("Oben", r.y());
    add("Breite", r.width());
    add("Hoehe", r.height());
  }
  add("Maximiert", maximized ? 1 : 0);
  add("Baumbreite", FSplitter->sizes().value(0));
  if (FEditorLimit > 0) add("Editorhoehe", FEditorLimit);
  WriteSettings(Section, values);
}
