#pragma once
// A workspace over a temporary data folder, with the process-wide type library empty before and
// after each test.

#include "uWorkspace.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

struct WorkspaceFixture : ::testing::Test {
  QTemporaryDir dir;
  TWorkspace ws;
  QStringList errors;

  void SetUp() override { TypeLibrary().Clear(); }
  void TearDown() override { TypeLibrary().Clear(); }
  QString Path(const QString& name) const { return dir.filePath(name); }
};
