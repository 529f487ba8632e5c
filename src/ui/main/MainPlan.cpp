// The floor-plan editor's box: painting, zoom and pan, placing and dragging outlets, and the
// commands of its tool row.
#include "AppTheme.h"
#include "PaintBox.h"
#include "PlanCommands.h"
#include "PlanPreparer.h"
#include "uDialogs.h"
#include "uDraw.h"
#include "uMain.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QTableWidget>
#include <QWheelEvent>

#include <algorithm>

namespace {

// Shows the current floor's plan with its outlets and turns mouse and key input into view changes
// or placement commands. A press selects and starts a drag, places the selected outlet or starts a
// pan; moves then act on FDrag or FPanning, and the release ends both. The view lives in FZoom,
// FPanX and FPanY and is fitted again at each paint as long as FAutoFit is set. A drag writes its
// position straight into the port and applies one command at its end, while placing, removing and
// loading go through Apply at once.
constexpr float MarkerRadius = 9;
// Goes, like MarkerRadius, both into DrawPlan and into the repaint area of UpdateMarkerArea; if
// the two differed, a moving label would leave remains behind.
constexpr float LabelSize = 12;

}  // namespace

void TMainForm::ConnectPlanArea() {
  FPlanBox->setMouseTracking(true);  // the wheel's anchor and the cursor follow the mouse
  FPlanBox->setFocusPolicy(Qt::ClickFocus);
  FPlanBox->OnPaint = [this](QPainter& canvas) { PlanBoxPaint(canvas); };
  FPlanBox->OnMouseDown = [this](QMouseEvent* e) { PlanMouseDown(e->button(), false, e->position()); };
  // Qt sends press, release, double-click, release: the first press has already selected the
  // outlet and its drag has ended before this call comes.
  FPlanBox->OnDoubleClick = [this](QMouseEvent* e) { PlanMouseDown(e->button(), true, e->position()); };
  FPlanBox->OnMouseMove = [this](QMouseEvent* e) { PlanMouseMove(e->position()); };
  FPlanBox->OnMouseUp = [this](QMouseEvent*) { PlanMouseUp(); };
  FPlanBox->OnWheel = [this](QWheelEvent* e) {
    FMousePt = e->position();
    // Without a plan the event stays unaccepted, so Qt can offer the wheel to the parent widget.
    e->setAccepted(PlanMouseWheel(static_cast<float>(e->angleDelta().y())));
  };
  connect(FChkUnplaced, &QCheckBox::toggled, this, [this] { OutletFilterChange(); });
  connect(FSearch, &QLineEdit::textChanged, this, [this] { OutletFilterChange(); });
  connect(FPortList, &QListWidget::currentRowChanged, this, [this] { OutletListChange(); });
}

TPlanView TMainForm::PlanView() const { return {FZoom, FPanX, FPanY}; }

void TMainForm::SetPlanView(const TPlanView& view) {
  FZoom = view.Zoom;
  FPanX = view.PanX;
  FPanY = view.PanY;
}

// The plan's geometry comes from its size, known from the header before the worker thread has
// decoded it: the view fits, and clicks land where the markers will be, from the first paint on.
bool TMainForm::HasPlanImage() const { return FPlanFloor && !PlanImageSize(*FPlanFloor).isEmpty(); }

TRectF TMainForm::PlanImageRect() const {
  const QSize size = FPlanFloor ? PlanImageSize(*FPlanFloor) : QSize();
  return size.isEmpty() ? TRectF{} : ::PlanImageRect(PlanView(), size.width(), size.height());
}

void TMainForm::FitPlan() {
  const QSize size = FPlanFloor ? PlanImageSize(*FPlanFloor) : QSize();
  if (size.isEmpty()) return;
  SetPlanView(::FitPlan(PlanView(), static_cast<float>(FPlanBox->width()), static_cast<float>(FPlanBox->height()),
                        size.width(), size.height()));
}

TPlanPreparer& TMainForm::PlanPreparer() {
  if (!FPlanPrep)
    FPlanPrep = std::make_unique<TPlanPreparer>(
        [this](const TPlanPrepKey& key, const TPreparedPlan& plan) { PlanPrepared(key, plan); });
  return *FPlanPrep;
}

TPlanPrepKey TMainForm::PlanPrepKey(const TPlanCanvas& canvas) const {
  return {FPlanFloor, FPlanFloor->PlanData().constData(), FZoom, canvas.ToDevice.m11(), canvas.Dpi};
}

void TMainForm::PlanPrepared(const TPlanPrepKey& key, const TPreparedPlan& plan) {
  if (key.Floor != FPlanFloor) return;  // another floor is shown now
  AdoptPlanImage(*FPlanFloor, plan.Bytes, plan.Image);
  FPlanBox->update();
}

void TMainForm::FinishPlanPreparation() {
  if (FPlanPrep) FPlanPrep->Finish();
}

void TMainForm::PlanBoxPaint(QPainter& canvas) {
  if (!FPlanFloor) return;
  const TRectF box{0, 0, static_cast<float>(FPlanBox->width()), static_cast<float>(FPlanBox->height())};
  const TArgb textColor = IsDarkTheme() ? 0xFFA8B0B8 : 0xFF404850;
  if (!HasPlanImage()) {
    TextInRect(canvas, box, tr("Kein Grundriss vorhanden.\r\n„Grundriss laden…“ wählt ein Bild aus."), 16, textColor,
               taCenter, taCenter, false, true);
    return;
  }
  if (FAutoFit) FitPlan();
  // Decoding, the scaled copy and the label sprites of this view are made on the worker thread;
  // the paint asks for them and copies them once they are there.
  const QImage* image = DecodedPlanImage(*FPlanFloor);
  TPlanPreparer& preparer = PlanPreparer();
  if (!image && !preparer.Busy()) preparer.Drop();  // the image budget let go of the decoded plan
  const TPlanCanvas target = PlanCanvasOf(canvas);
  const TPlanPrepKey key = PlanPrepKey(target);
  preparer.Want(key, [this, target, floor = FPlanFloor] {
    TPlanJob job;  // made when the job starts, maybe after another floor was chosen: then it is empty
    if (floor != FPlanFloor) return job;
    if (const QImage* decoded = DecodedPlanImage(*FPlanFloor))
      job.Decoded = *decoded;
    else
      job.Bytes = FPlanFloor->PlanData();
    job.View = PlanView();
    job.Canvas = target;
    job.Markers = PlanMarkers(PortsOnFloor(static_cast<const TFloor*>(FPlanFloor)), FPlanSel, true);
    job.Radius = MarkerRadius;
    job.FontSize = LabelSize;
    return job;
  });
  const TPreparedPlan* ready = preparer.Ready();
  const TPlanPrepKey& readyKey = preparer.ReadyKey();
  if (!image || !ready || readyKey.Floor != key.Floor || readyKey.Bytes != key.Bytes) {
    TextInRect(canvas, box, tr("Grundriss wird geladen …"), 16, textColor, taCenter, taCenter, false, true);
    return;
  }
  const TRectF r = PlanImageRect();
  FillBox(canvas, {r.Left + 4, r.Top + 4, r.Right + 4, r.Bottom + 4}, 0x40000000, 0);
  // A dragged marker repaints only its old and new place: leave out the markers elsewhere, and
  // use the outlets found at the press rather than walking the site on every step.
  TPlanPaintOptions options;
  options.Exposed = FPlanBox->Exposed().boundingRect();
  if (FDrag.Port) options.Outlets = &FDragOutlets;
  // While another zoom's preparation is all there is, its copy stands in, without labels: drawing
  // them here would render each one on this thread.
  const bool current = readyKey == key;
  if (!current && !ready->Scaled.isNull()) options.StandIn = &ready->Scaled;
  DrawPlan(canvas, r, *FPlanFloor, FPlanSel, MarkerRadius, LabelSize, current, options);
}

bool TMainForm::PlanMouseWheel(float wheelDelta) {
  if (!HasPlanImage()) return false;
  if (FAutoFit) FitPlan();  // zooming starts from the fitted view
  SetPlanView(ZoomPlanAt(PlanView(), wheelDelta, FMousePt));
  FAutoFit = false;
  FPlanBox->update();
  return true;
}

// Stores the point from which the next PlanMouseMove measures its step; PlanMouseUp ends the pan.
void TMainForm::StartPlanPan(const QPointF& pt) {
  FPanning = true;
  FLastPt = pt;
  FPlanBox->setCursor(Qt::ClosedHandCursor);
}

void TMainForm::PlanMouseDown(Qt::MouseButton button, bool doubleClick, const QPointF& pt) {
  FMousePt = pt;
  if (!HasPlanImage()) return;
  const TRectF r = PlanImageRect();
  const TPortRefs outlets = PortsOnFloor(FPlanFloor);
  const TPortRef hit = OutletAt(r, outlets, pt, MarkerRadius);
  if (button != Qt::LeftButton) {
    StartPlanPan(pt);
    return;
  }
  if (hit.Port) {
    SelectOutlet(hit.Port);
    if (doubleClick) {
      OpenOutletPanel(hit);
    } else {
      FDrag = hit;
      FDragOutlets.assign(outlets.begin(), outlets.end());
      FDragMoved = false;
      FDragFrom = {hit.Port->PlanX, hit.Port->PlanY};
    }
    return;
  }
  if (FPlanSel && FPlanSel->PlanFloor() != FPlanFloor->Id && r.Contains(pt)) {
    if (FPlanSel->IsPlaced()) {
      const TDocNode* other = FindNode(FPlanFloor->Ancestor(ntSite), FPlanSel->PlanFloor());
      if (other &&
          !Confirm(tr("Die Dose ist bereits auf Etage \"%1\" platziert. Hierher verschieben?").arg(other->Name)))
        return;
    }
    PlaceOutlet(FPlanSel, pt);
    return;
  }
  StartPlanPan(pt);
}

void TMainForm::OpenOutletPanel(const TPortRef& outlet) {
  SelectNode(outlet.Panel);
  // Port numbers count from 1 and rows from 0, so port 5 is in row 4.
  const int row = outlet.Port->Number - 1;
  // Goes on only if the selection really arrived at the panel and the table has that row.
  if (CurrentPanel() != outlet.Panel || row < 0 || row >= FGrid->rowCount()) return;
  // Without a current cell the column is -1; max turns that into column 0.
  FGrid->setCurrentCell(row, std::max(FGrid->currentColumn(), 0));
  // The plan page is gone, and the focus would otherwise fall to the next button in the window.
  FGrid->setFocus(Qt::OtherFocusReason);
  // Set here too, since setCurrentCell reports no change when the cell was already the current
  // one.
  FSelPort = row;
  FFrontBox->update();
}

void TMainForm::PlanMouseMove(const QPointF& pt) {
  FMousePt = pt;
  if (FDrag.Port) {
    const TRectF r = PlanImageRect();
    if (r.Width() <= 0) return;
    MoveDragged(PlanFraction(r, pt));  // beyond the image the marker stays on its edge
    FDragMoved = true;
  } else if (FPanning) {
    FPanX += static_cast<float>(pt.x() - FLastPt.x());
    FPanY += static_cast<float>(pt.y() - FLastPt.y());
    FLastPt = pt;
    FAutoFit = false;
    FPlanBox->update();
  } else if (HasPlanImage()) {
    const bool overMarker = OutletAt(PlanImageRect(), *FPlanFloor, pt, MarkerRadius).Port;
    FPlanBox->setCursor(overMarker ? Qt::SizeAllCursor : Qt::ArrowCursor);
  }
}

// Schedules a repaint of just the box area the outlet's marker, halo and label cover now.
void TMainForm::UpdateMarkerArea(const TConstPortRef& outlet) {
  const QString label = OutletCaption(outlet);
  const TRectF area =
      OutletMarkerRect(OutletCentre(PlanImageRect(), *outlet.Port), MarkerRadius,
                       OutletLabelWidth(FPlanBox, label, LabelSize), LabelSize, outlet.Port == FPlanSel);
  // toAlignedRect rounds outwards, so a span from 10.4 to 20.2 becomes 10 to 21 and partly covered
  // pixels are repainted too.
  FPlanBox->update(area.ToQRectF().toAlignedRect());
}

// Moves the dragged marker to the fractions of the plan, repainting its old and its new place.
void TMainForm::MoveDragged(const QPointF& fraction) {
  // UpdateMarkerArea reads the position from the port, so the old place has to be scheduled before
  // the fractions change.
  UpdateMarkerArea(FDrag);
  FDrag.Port->PlanX = static_cast<float>(fraction.x());
  FDrag.Port->PlanY = static_cast<float>(fraction.y());
  UpdateMarkerArea(FDrag);
}

// A null FDrag.Port is what the other methods take as "no drag". The port keeps the position it
// has, so callers must have applied or restored it before.
void TMainForm::EndDrag() {
  FDrag = {};
  FDragOutlets.clear();
  FDragMoved = false;
}

void TMainForm::PlanMouseUp() {
  if (FDrag.Port && FDragMoved) {  // one step per drag, at its end; the marker moved live
    // The port already stands at its new place. The copy supplies the parts a drag leaves alone,
    // and X and Y are set back to the press: dragged from 0.25 to 0.40, the command gets 0.25 as
    // old and 0.40 as new X.
    TPlacement from = TPlacement::Of(*FDrag.Port);
    from.X = static_cast<float>(FDragFrom.x());
    from.Y = static_cast<float>(FDragFrom.y());
    Apply(new TPlaceOutletCommand(*FWs->Root(), *FDrag.Panel, FDrag.Port->Number, from, TPlacement::Of(*FDrag.Port),
                                  tr("Dose %1 verschieben").arg(OutletCaption(FDrag))));
    NodeChanged(FPlanFloor);
  }
  // Comes after the command, whose arguments still read FDrag. It also runs for a press without a
  // move.
  EndDrag();
  FPanning = false;
  FPlanBox->setCursor(Qt::ArrowCursor);
}

// Returns true only when Escape ended a drag; other keys are left to the caller.
bool TMainForm::PlanKeyDown(int key) {
  if (key != Qt::Key_Escape || !FDrag.Port) return false;
  // No command has been applied yet, so restoring the position is enough. The release that follows
  // finds no drag and applies nothing.
  MoveDragged(FDragFrom);
  EndDrag();
  return true;
}

// Finds the device by comparing port addresses across the site of the shown floor. Gives nullptr
// without a floor or site, or when the port is not among those collected.
TPatchPanel* TMainForm::DeviceOf(const TPort* port) const {
  TDocNode* site = FPlanFloor ? FPlanFloor->Ancestor(ntSite) : nullptr;
  if (!site) return nullptr;
  TPortRefs ports;
  CollectPorts(site, ports, QString(), false);
  for (const TPortRef& ref : ports)
    if (ref.Port == port) return ref.Panel;
  return nullptr;
}

void TMainForm::PlaceOutlet(TPort* port, const QPointF& pt) {
  // Stored as fractions of the image rather than box pixels, so the place does not depend on zoom
  // or pan.
  const QPointF f = PlanFraction(PlanImageRect(), pt);
  const TPatchPanel* device = DeviceOf(port);
  if (!device) return;
  const TPlacement to{FPlanFloor->Id, static_cast<float>(f.x()), static_cast<float>(f.y())};
  Apply(new TPlaceOutletCommand(*FWs->Root(), *device, port->Number, TPlacement::Of(*port), to,
                                tr("Dose %1 platzieren").arg(OutletCaption({device, port}))));
  NodeChanged(FPlanFloor);
  // Move on to the next unplaced outlet of the building, whatever the list shows; no wrap-around.
  TPort* next = nullptr;
  TDocNode* building = FPlanFloor->Ancestor(ntBuilding);
  const TPortRefs order = building ? OutletPorts(building) : TPortRefs{};
  auto it = std::find_if(order.begin(), order.end(), [port](const TPortRef& r) { return r.Port == port; });
  if (it != order.end()) {
    // The search starts behind the outlet just placed: with 1 and 4 free and 2 just placed, 4 is
    // next; if only 1 is free, nothing is selected.
    it = std::find_if(std::next(it), order.end(), [](const TPortRef& r) { return !r.Port->IsPlaced(); });
    if (it != order.end()) next = it->Port;
  }
  FPlanSel = next;
  // The entries still show the old placement and have to be rebuilt before SelectOutlet looks up
  // the row. If a filter hides the next outlet, it is still selected for the plan.
  FillOutletList();
  SelectOutlet(next);
}

void TMainForm::LoadPlan() {
  if (!FPlanFloor) return;
  const QString file =
      FDialogs.OpenFileName(tr("Grundriss für \"%1\" laden").arg(FPlanFloor->Name), ImageFileFilterText(), QString());
  if (file.isEmpty()) return;
  QByteArray data;
  QString ext;
  const QString refusal = LoadImageFile(file, MaxPlanImageSide, data, ext, TImageSubject::Plan);
  if (!refusal.isEmpty()) {
    FDialogs.ShowMessage(refusal);
    return;
  }
  Apply(new TSetPlanCommand(*FWs->Root(), *FPlanFloor, data, ext, tr("Grundriss von %1 laden").arg(FPlanFloor->Name)));
  FAutoFit = true;
  EditorChanged(FPlanFloor);
  UpdatePlanHint();
  FPlanBox->update();
  if (!PortsOnFloor(FPlanFloor).empty())
    FDialogs.ShowMessage(
        tr("Der Grundriss wurde ersetzt. Bereits platzierte Dosen behalten ihre relative Position – bitte "
           "kontrollieren."));
}

void TMainForm::RemovePlan() {
  if (!FPlanFloor || !FPlanFloor->HasPlan()) return;
  const TPortRefs placed = PortsOnFloor(FPlanFloor);
  QString question = tr("Grundriss der Etage \"%1\" entfernen?").arg(FPlanFloor->Name);
  if (!placed.empty())
    question += "\r\n" + tr("Die Positionen von %1 Dosen werden ebenfalls entfernt.").arg(placed.size());
  if (!Confirm(question)) return;
  Apply(new TSetPlanCommand(*FWs->Root(), *FPlanFloor, {}, {}, tr("Grundriss von %1 entfernen").arg(FPlanFloor->Name)));
  EditorChanged(FPlanFloor);
  FillOutletList();
  UpdatePlanHint();
  FPlanBox->update();
}

// Only sets the flag; the fitting itself happens in PlanBoxPaint.
void TMainForm::FitPlanClick() {
  FAutoFit = true;
  FPlanBox->update();
}

void TMainForm::RemovePlacement() {
  if (!FPlanSel || !FPlanSel->IsPlaced()) {
    FDialogs.ShowMessage(tr("Bitte zuerst eine platzierte Dose auswählen (im Plan oder in der Liste)."));
    return;
  }
  if (const TPatchPanel* device = DeviceOf(FPlanSel))
    Apply(new TPlaceOutletCommand(*FWs->Root(), *device, FPlanSel->Number, TPlacement::Of(*FPlanSel), {},
                                  tr("Dose %1 vom Grundriss entfernen").arg(OutletCaption({device, FPlanSel}))));
  NodeChanged(FPlanFloor);
  FillOutletList();
  UpdatePlanHint();
  FPlanBox->update();
}

void TMainForm::ForgetPlanState() {
  FPlanFloor = nullptr;
  FPlanSel = nullptr;
  if (FPlanPrep) FPlanPrep->Drop();  // a result on its way may be for a floor that is gone
  FListRefs.clear();
  EndDrag();  // an undo pressed during a drag may take the dragged outlet away
}

void TMainForm::ShowPortInPlan() {
  TPatchPanel* p = CurrentPanel();
  const int row = FGrid->currentRow();
  if (!p || row < 0 || row >= p->PortCount()) {
    FDialogs.ShowMessage(tr("Bitte zuerst einen Port in der Tabelle auswählen."));
    return;
  }
  TPort* port = p->Ports()[row].get();
  TDocNode* placedOn = port->IsPlaced() ? FindNode(p->Ancestor(ntSite), port->PlanFloor()) : nullptr;
  if (placedOn && placedOn->NodeType() == ntFloor) {
    SelectNode(placedOn);
    SelectOutlet(port);
  } else if (TDocNode* floor = p->Ancestor(ntFloor)) {
    SelectNode(floor);
    SelectOutlet(port);
    FPlanHint->setText(tr("Port %1 ist noch nicht platziert – klicken Sie in den Grundriss, um die Dose zu setzen.")
                           .arg(port->Number));
  }
  // The button that had the focus is gone with the port table; the outlet's entry takes it.
  if (FPlanArea->isVisible()) FPortList->setFocus(Qt::OtherFocusReason);
}
