#pragma once
// The preview of a port list import, before anything changes: the ports that change (old → new,
// field by field), the rows that name no port and why, rows that name a port twice, and how many
// rows change nothing. "Übernehmen" takes the changes; "Abbrechen" leaves everything as it is.

#include "PortImport.h"

#include <QCoreApplication>
#include <QDialog>

class TImportPreviewDialog : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(TImportPreviewDialog)

 public:
  TImportPreviewDialog(QWidget* parent, const QString& fileName, const TImportPlan& plan);
};
