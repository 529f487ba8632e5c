#include "FolderLoadProgress.h"

#include "uModel.h"

#include <QCoreApplication>
#include <QProgressDialog>

TFolderLoadProgress::TFolderLoadProgress(QWidget* owner, int showAfterMs) : FOwner(owner), FShowAfterMs(showAfterMs) {
  FClock.start();
}

TFolderLoadProgress::~TFolderLoadProgress() = default;

void TFolderLoadProgress::operator()(const QString& fileName, int done, int total) {
  if (!FDialog) {
    if (FClock.elapsed() < FShowAfterMs) return;
    // Over the main window when it is already up (switching folders); on its own at start-up.
    QWidget* owner = FOwner && FOwner->isVisible() ? FOwner : nullptr;
    FDialog = std::make_unique<QProgressDialog>(owner);
    FDialog->setWindowTitle(tr("Datenordner wird geladen"));
    FDialog->setCancelButton(nullptr);  // a half-loaded folder is no use: the load always completes
    FDialog->setWindowModality(Qt::ApplicationModal);
    FDialog->setAutoClose(false);
    FDialog->setAutoReset(false);
    FDialog->setMinimumDuration(0);
    FDialog->setMinimumWidth(460);
  }
  FDialog->setMaximum(total);
  FDialog->setLabelText(tr("Standortdatei \"%1\" wird gelesen …\n%2 von %3 Standortdateien geladen")
                            .arg(ElideMiddle(fileName, 80), QString::number(done), QString::number(total)));
  FDialog->setValue(done);
  FDialog->show();
  QCoreApplication::processEvents();  // paint now: the files are read while this thread waits
}
