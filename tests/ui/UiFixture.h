#pragma once
// Each test gets a fresh temporary HOME (so settings, documents and data folder are its own), the
// scripted dialogs and, once Open() is called, the real main window built offscreen.

#include "CaseName.h"
#include "ScriptedDialogs.h"
#include "TestFiles.h"
#include "uMain.h"

#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Readable values in gtest messages: texts as UTF-8 (TestFiles.h), table rows by their name.
template <typename Case>
auto operator<<(std::ostream& os, const Case& c) -> decltype(c.Name, os) {
  return os << c.Name;
}

class QAction;
class QLineEdit;
class QPushButton;

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs the whole start-up and shows the window.
  TMainForm& Open();
  // Destroys the window (as after a confirmed close); Open() may then start it again.
  void CloseWindow();

  QString Home() const { return FHome.path(); }
  QString SettingsFile() const;        // .../Rackora/Rackora.ini
  QString LegacySettingsFile() const;  // .../Kabelbuch/Kabelbuch.ini
  QString DocumentsFolder() const;
  QString DefaultFolder() const;  // documents/Rackora/Standorte
  // Writes the text as UTF-8, creating the missing folders.
  static void WriteText(const QString& path, const QByteArray& text);
  // Every key of the settings file as python3's configparser reads it, as "section/key" → value.
  QMap<QString, QString> IniByPython() const;
  // Runs a python3 script; returns its standard output, fails the test on an error.
  static QString Python(const QString& script, const QStringList& args);

  // Finds elements of the loaded tree by name (fails the test when there is none).
  TDocNode* Node(const QString& name) const;
  TSite* Site() const;  // the first site
  QString TreeTextOf(const TDocNode* e) const;
  QString CurrentTreeText() const;
  // The input control of the editor row with that caption.
  template <typename T>
  T* EditorControl(const QString& caption) const;
  QPushButton* BarButton(const QString& caption) const;
  // The theme item of the menu for theme 0 … 3.
  QAction* ThemeItem(int index) const { return Control<QAction>(QStringLiteral("Theme%1").arg(index)); }
  // A control of the window by its object name (fails the test when there is none).
  template <typename T>
  T* Control(const QString& objectName) const;
  // Saves every site through the command and checks that no " *" is left.
  void SaveAllClean();

  TScriptedDialogs Dialogs;
  std::unique_ptr<TMainForm> Window;

 private:
  QWidget* EditorRowControl(const QString& caption) const;
  QTemporaryDir FHome;
  QByteArray FOldHome;
};

template <typename T>
T* UiTest::EditorControl(const QString& caption) const {
  QWidget* control = EditorRowControl(caption);
  T* typed = qobject_cast<T*>(control);
  EXPECT_NE(typed, nullptr) << "editor row \"" << caption.toStdString() << "\" has no control of the expected kind";
  return typed;
}

template <typename T>
T* UiTest::Control(const QString& objectName) const {
  T* found = Window->findChild<T*>(objectName);
  EXPECT_NE(found, nullptr) << "no control named " << objectName.toStdString();
  return found;
}
