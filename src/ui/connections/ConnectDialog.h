#pragma once
// "Verbinden…": connects a range of ports of one device, one to one, with consecutive ports of
// another device of the site, on the front (patch cords) or, between two panels, on the rear
// (trunks). Shows beforehand which connections the range replaces.

#include "Connections.h"

#include <QCoreApplication>
#include <QDialog>

#include <vector>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QSpinBox;

class TConnectDialog : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(TConnectDialog)

 public:
  // from: the device whose ports firstPort to firstPort + count - 1 get connected.
  TConnectDialog(QWidget* parent, TSite& site, TPatchPanel& from, int firstPort, int count);

  TPatchPanel* Target() const;
  int TargetFirst() const;
  int FromFirst() const;
  int Count() const;
  TLinkSide Side() const;

 private:
  void Update();

  TSite& FSite;
  TPatchPanel& FFrom;
  std::vector<TPatchPanel*> FDevices;  // what the device list offers, in its order
  QComboBox* FDevice = nullptr;
  QSpinBox* FFromFirst = nullptr;
  QSpinBox* FFirst = nullptr;
  QSpinBox* FCount = nullptr;
  QComboBox* FSide = nullptr;
  QPlainTextEdit* FPreview = nullptr;
  QLabel* FSummary = nullptr;
};
