#pragma once
// The window that shows which site file is being read while a data folder loads.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>

#include <memory>

class QProgressDialog;
class QWidget;

// Shown only once loading has taken longer than `showAfterMs`: a quick start stays quiet. Pass it
// as the folder load's progress callback; it keeps the window painted while the files are read.
class TFolderLoadProgress {
  Q_DECLARE_TR_FUNCTIONS(TFolderLoadProgress)

 public:
  explicit TFolderLoadProgress(QWidget* owner, int showAfterMs = 500);
  ~TFolderLoadProgress();

  void operator()(const QString& fileName, int done, int total);
  bool IsShown() const { return FDialog != nullptr; }

 private:
  QWidget* FOwner;
  int FShowAfterMs;
  QElapsedTimer FClock;
  std::unique_ptr<QProgressDialog> FDialog;
};
