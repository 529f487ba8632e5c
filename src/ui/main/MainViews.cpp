// The rack view and the panel view: painting and clicks in the rack.
#include "AppTheme.h"
#include "PaintBox.h"
#include "uDraw.h"
#include "uMain.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {
// The widget's whole area in its own coordinates, starting at 0, 0 and drawn in by the inset.
TRectF LocalRect(const QWidget* box, float inset) {
  return TRectF{0, 0, static_cast<float>(box->width()), static_cast<float>(box->height())}.Inflated(-inset);
}
}  // namespace

void TMainForm::RackBoxPaint(QPainter& canvas) {
  if (auto* rack = dynamic_cast<TRack*>(FCurrent)) DrawRack(canvas, LocalRect(FRackBox, 10), *rack, false);
}

void TMainForm::FrontBoxPaint(QPainter& canvas) {
  TPatchPanel* p = CurrentPanel();
  if (!p) return;
  DrawPanelFront(canvas, PanelViewFrontRect(*p, FFrontBox->width(), FFrontBox->height()), *p, true, FSelPort,
                 AccentColor());
}

// A click on a device selects it. A free unit only gives a hint in the status line, and a double
// click there adds a panel at that unit.
void TMainForm::RackBoxMouseDown(const QPointF& pt, bool doubleClick) {
  auto* rack = dynamic_cast<TRack*>(FCurrent);
  if (!rack) return;
  // The same rectangle and inset as in RackBoxPaint. If they differed, a click would land on
  // another unit than the one drawn there.
  const int he = RackHEAt(LocalRect(FRackBox, 10), *rack, pt);
  // 0 means that the click hit no unit.
  if (he == 0) return;
  if (TPatchPanel* device = rack->PanelAtHE(he))
    SelectNode(device);
  else if (doubleClick)
    AddPanel(rack, he);
  else
    FStatus->setText(tr("HE %1 ist frei – Doppelklick legt hier ein Patchpanel an.").arg(he));
}
