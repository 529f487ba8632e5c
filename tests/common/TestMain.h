#pragma once
// The one main of every test executable (TestMain.cpp) sets up what all of them share; each
// executable links its own definition of each of the three below.

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

// The value of QT_QPA_PLATFORM: offscreen, with any options of the executable.
extern const char* const TestPlatform;

// The application object, made once the platform is chosen and before gtest reads its flags.
std::unique_ptr<QCoreApplication> StartTestApplication(int& argc, char** argv);

// Listeners of the executable's own, added after the shared one that resets the model's state.
void AddTestListeners(::testing::TestEventListeners& listeners);
