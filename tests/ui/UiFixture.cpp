/*
 * Gives a widget test its own HOME, scripted dialogs and a main window, and the lookups that reach
 * into that window. SetUp redirects HOME and registers the dialogs with the application before
 * Open() builds the window on them; TearDown goes back in the opposite order. The lookups by node,
 * site, editor row or button need an open window. When they find nothing they record a test
 * failure and return nullptr, so a caller has to check the result before using it.
 */
#include "UiFixture.h"

#include "Application.h"
#include "TestFiles.h"
#include "TreeItem.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStandardPaths>
#include <QTreeWidget>

void UiTest::SetUp() {
  ASSERT_TRUE(FHome.isValid());
  FOldHome = qgetenv("HOME");
  // Before anything asks for a path: settings and documents then lie inside the temporary HOME.
  qputenv("HOME", QFile::encodeName(FHome.path()));
  ASSERT_TRUE(QStandardPaths::isTestModeEnabled());
  // With the path outside the temporary HOME the test stops here, before a window is opened that
  // could read or write settings there.
  ASSERT_TRUE(SettingsFile().startsWith(FHome.path())) << SettingsFile().toStdString();
  ASSERT_TRUE(DocumentsFolder().startsWith(FHome.path())) << DocumentsFolder().toStdString();
  // Errors escaping an event handler are shown through the scripted dialogs, like every message.
  ASSERT_NE(TApplication::Current(), nullptr);
  TApplication::Current()->SetDialogs(&Dialogs);
}

void UiTest::TearDown() {
  Window.reset();
  QApplication::processEvents();  // deferred work and deleteLater of editor rows
  // Comes after the event loop has run, so a dialog raised by deferred work still counts as used.
  Dialogs.VerifyAllUsed();
  // Dialogs is a member of the fixture and dies with it, while the application object outlives the
  // test.
  TApplication::Current()->SetDialogs(nullptr);
  qputenv("HOME", FOldHome);
}

// The new window is built before the assignment destroys an old one, so a test that starts the
// program again calls CloseWindow() first to avoid two windows at once.
TMainForm& UiTest::Open() {
  Window = std::make_unique<TMainForm>(Dialogs);
  Window->show();
  QApplication::processEvents();
  return *Window;
}

void UiTest::CloseWindow() {
  Window.reset();
  QApplication::processEvents();
}

QString UiTest::SettingsFile() const {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)).filePath("Rackora/Rackora.ini");
}

QString UiTest::LegacySettingsFile() const {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
      .filePath("Kabelbuch/Kabelbuch.ini");
}

QString UiTest::DocumentsFolder() const { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }

QString UiTest::DefaultFolder() const { return QDir(DocumentsFolder()).filePath("Rackora/Standorte"); }

void UiTest::WriteText(const QString& path, const QByteArray& text) {
  ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
  WriteBytes(path, text);
}

QString UiTest::Python(const QString& script, const QStringList& args) { return RunPython(script, args); }

// A second, independent parser reads the file. Key case is kept, "%" is left alone and for a
// repeated key the last value wins: "[Hersteller]" with "Web=x" becomes "Hersteller/Web" → "x". A
// missing file gives an empty map.
QMap<QString, QString> UiTest::IniByPython() const {
  const QString script = QStringLiteral(
      "import configparser, json, sys\n"
      "c = configparser.ConfigParser(interpolation=None, strict=False)\n"
      "c.optionxform = str\n"
      "c.read(sys.argv[1], encoding='utf-8')\n"
      "values = {s + '/' + k: v for s in c.sections() for k, v in c[s].items()}\n"
      "sys.stdout.buffer.write(json.dumps(values).encode('utf-8'))\n");
  const QJsonObject values = QJsonDocument::fromJson(Python(script, {SettingsFile()}).toUtf8()).object();
  QMap<QString, QString> result;
  for (auto it = values.begin(); it != values.end(); ++it) result[it.key()] = it.value().toString();
  return result;
}

// The first match of the walk wins, so names have to be unique for a clear answer. The project
// node is skipped even if its name fits.
TDocNode* UiTest::Node(const QString& name) const {
  TDocNode* found = nullptr;
  ForEachNode<TDocNode>(*Window->Workspace().Root(), [&](TDocNode& n) {
    if (!found && n.NodeType() != ntProject && n.Name == name) found = &n;
  });
  EXPECT_NE(found, nullptr) << "no element named " << name.toStdString();
  return found;
}

TSite* UiTest::Site() const {
  const auto sites = Window->Workspace().Sites();
  EXPECT_FALSE(sites.empty());
  return sites.empty() ? nullptr : sites.front();
}

QString UiTest::TreeTextOf(const TDocNode* e) const {
  const QTreeWidgetItem* item = Window->ItemOf(e);
  return item ? item->text(0) : QStringLiteral("<no item>");
}

QString UiTest::CurrentTreeText() const {
  QTreeWidgetItem* item = Control<QTreeWidget>("Tree")->currentItem();
  return item ? item->text(0) : QStringLiteral("<none>");
}

QWidget* UiTest::EditorRowControl(const QString& caption) const {
  for (QWidget* row : Control<QWidget>("Editor")->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    QLayout* layout = row->layout();
    // A row needs its caption at layout position 0 and its input at position 1; other children of
    // the editor are passed over.
    if (!layout || layout->count() < 2) continue;
    auto* label = qobject_cast<QLabel*>(layout->itemAt(0)->widget());
    if (label && label->text() == caption) return layout->itemAt(1)->widget();
  }
  ADD_FAILURE() << "no editor row \"" << caption.toStdString() << "\"";
  return nullptr;
}

QPushButton* UiTest::BarButton(const QString& caption) const {
  for (QPushButton* button : Window->findChildren<QPushButton*>())
    if (QString(button->text()).remove(u'&') == caption) return button;  // without its access key
  ADD_FAILURE() << "no button \"" << caption.toStdString() << "\"";
  return nullptr;
}

// A failed ASSERT leaves this method but not the calling test, which runs on.
void UiTest::SaveAllClean() {
  ASSERT_TRUE(Window->SaveChanges());
  ASSERT_EQ(Window->Workspace().ModifiedCount(), 0);
  ASSERT_FALSE(Window->windowTitle().endsWith(" *"));
}
