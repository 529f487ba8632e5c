// The application of the widget tests: the program's own application object (German texts, errors
// of event handlers shown through the dialogs) on an offscreen full-HD screen, so the window opens
// at its own size as on a usual desktop.
#include "AppTheme.h"
#include "Application.h"
#include "DarkStyle.h"
#include "TestMain.h"

namespace {
// Every test starts from the light theme and the stored dark style, whatever the one before chose.
class TResetThemeListener : public ::testing::EmptyTestEventListener {
 public:
  void OnTestEnd(const ::testing::TestInfo&) override {
    SetDarkStyleSource(StoredDarkStyle);
    ApplyTheme(0);
  }
  const QString StoredDarkStyle = DarkStyleSource();
};
}  // namespace

const char* const TestPlatform = "offscreen:configfile=" RACKORA_FIXTURES "/offscreen-screen.json";

std::unique_ptr<QCoreApplication> StartTestApplication(int& argc, char** argv) {
  auto app = std::make_unique<TApplication>(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);  // tests close windows with no event loop running
  return app;
}

void AddTestListeners(::testing::TestEventListeners& listeners) { listeners.Append(new TResetThemeListener); }
