// One main for every test executable: a headless Qt application, so fonts and images work.
#include "ResetStateListener.h"

#include <QFont>
#include <QGuiApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QStandardPaths::setTestModeEnabled(true);
  QGuiApplication app(argc, argv);
  QFont::insertSubstitutions("Segoe UI", {"Noto Sans", "DejaVu Sans"});
  QFont::insertSubstitutions("Consolas", {"Noto Sans Mono", "DejaVu Sans Mono"});
  ::testing::InitGoogleTest(&argc, argv);
  TResetStateListener::Install();
  return RUN_ALL_TESTS();
}
