// The window that names the site file being read while a data folder loads: quiet for a quick
// load, German, without a cancel button, following the counts it is given.
#include "FolderLoadProgress.h"

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {
QProgressDialog* OpenProgressWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* dialog = qobject_cast<QProgressDialog*>(w); dialog && dialog->isVisible()) return dialog;
  return nullptr;
}
}  // namespace

TEST(FolderLoadProgress, StaysHiddenWhileTheLoadIsQuick) {
  TFolderLoadProgress progress(nullptr, 60'000);
  progress(QStringLiteral("Zentrale.kbsite"), 0, 4);
  progress(QStringLiteral("Lager.kbsite"), 4, 4);
  EXPECT_FALSE(progress.IsShown());
  EXPECT_EQ(OpenProgressWindow(), nullptr);
}

TEST(FolderLoadProgress, NamesTheFileAndCountsOnceShown) {
  {
    TFolderLoadProgress progress(nullptr, 0);
    progress(QStringLiteral("Zentrale.kbsite"), 3, 10);
    ASSERT_TRUE(progress.IsShown());
    QProgressDialog* dialog = OpenProgressWindow();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Datenordner wird geladen");
    EXPECT_EQ(dialog->labelText(),
              "Standortdatei \"Zentrale.kbsite\" wird gelesen …\n3 von 10 Standortdateien geladen");
    EXPECT_EQ(dialog->maximum(), 10);
    EXPECT_EQ(dialog->value(), 3);
    EXPECT_EQ(dialog->findChild<QPushButton*>(), nullptr);  // no "Cancel" of Qt's own

    progress(QStringLiteral("Lager.kbsite"), 10, 10);
    EXPECT_TRUE(dialog->isVisible());  // closed by its owner, not by reaching the end
    EXPECT_TRUE(dialog->labelText().startsWith("Standortdatei \"Lager.kbsite\""));
    EXPECT_EQ(dialog->value(), 10);
  }
  EXPECT_EQ(OpenProgressWindow(), nullptr);
}
