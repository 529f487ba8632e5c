// The application of the tests below the window layer: a headless Qt application, so fonts and
// images work.
#include "TestMain.h"

#include <QGuiApplication>

const char* const TestPlatform = "offscreen";

std::unique_ptr<QCoreApplication> StartTestApplication(int& argc, char** argv) {
  return std::make_unique<QGuiApplication>(argc, argv);
}

void AddTestListeners(::testing::TestEventListeners&) {}
