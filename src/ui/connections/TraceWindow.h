#pragma once
// "Verlauf": the whole path of a port's connections as a chain, one hop a line. A click (or Enter)
// on a port or an outlet asks the main window to show it. The window keeps the hops by id, never
// by pointer, as the documentation may change while it is open.

#include "Trace.h"

#include <QCoreApplication>
#include <QDialog>

#include <functional>

class QLabel;
class QListWidget;

// A hop the user can go to: a device's port, or the wall outlet behind it.
struct THopTarget {
  QString Device;
  int Port = 0;
  bool Outlet = false;
};

class TTraceWindow : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(TTraceWindow)

 public:
  explicit TTraceWindow(QWidget* parent);

  // Fills the window; title names the port the path was followed from.
  void SetTrace(const QString& title, const TTrace& trace);
  std::function<void(const THopTarget&)> OnHop;

 private:
  QLabel* FTitle = nullptr;
  QLabel* FChain = nullptr;
  QListWidget* FHops = nullptr;
};
