// The rack view and the panel view: painting, clicks in the rack, and the port table's content.
#include "TPaintBox.h"
#include "uDraw.h"
#include "uMain.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTableWidget>

namespace {
TRectF LocalRect(const QWidget* box, float inset) {
  return TRectF{0, 0, static_cast<float>(box->width()), static_cast<float>(box->height())}.Inflated(-inset);
}
}  // namespace

void TMainForm::RackBoxPaint(QPainter& canvas) {
  // The cast gives null when the current element is no rack, and the box then stays unpainted.
  if (auto* rack = dynamic_cast<TRack*>(FCurrent)) DrawRack(canvas, LocalRect(FRackBox, 10), *rack, false);
}

void TMainForm::FrontBoxPaint(QPainter& canvas) {
  TPatchPanel* p = CurrentPanel();
  if (!p) return;
  TRectF r = LocalRect(FFrontBox, 8);
  // A 10-inch panel takes 60 % of the width, at least 520 but never more than there is: 1000 gives
  // 600, 700 gives 520, 400 stays 400.
  if (p->Width == rw10) {
    const float w = r.Width();
    r.Right = r.Left + std::min(w, std::max(w * 0.6f, 520.0f));
  }
  DrawPanelFront(canvas, r, *p, true, FSelPort);
}

void TMainForm::FillPortGrid(TPatchPanel* p) {
  // Raised before the first setItem, because each one makes the table emit its change signals, and
  // lowered only after the last.
  FFillingGrid = true;
  FGrid->setUpdatesEnabled(false);
  FGrid->setRowCount(p->PortCount());
  for (int i = 0; i < p->PortCount(); ++i) {
    const TPort& port = *p->Ports()[i];
    const QString cells[9] = {QString::number(port.Number), port.Caption, port.Target, port.Remote, port.CableType,
                              port.Color, port.VLAN, port.Notes, QString()};
    // The table owns the new items and deletes those they replace.
    for (int c = 0; c < 9; ++c) FGrid->setItem(i, c, new QTableWidgetItem(cells[c]));
  }
  FGrid->setUpdatesEnabled(true);
  FFillingGrid = false;
}
