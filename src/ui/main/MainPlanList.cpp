// The floor-plan editor's outlet list and the hint that says what a click into the plan does.
#include "PaintBox.h"
#include "uMain.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScopedValueRollback>

#include <algorithm>

// The check compares FPlanSel only by address against every outlet in the document, so a pointer
// whose outlet is gone is not followed. UpdatePlanHint does read through FPlanSel, which is why
// the check comes first.
void TMainForm::PlanAreaShown() {
  // The selected outlet may have gone while another element was shown (fewer ports, a deleted device).
  if (FPlanSel && FPlanFloor) {
    TConstPortRefs ports;
    CollectPorts(static_cast<const TDocNode*>(FWs->Root()), ports, QString(), false);
    if (std::none_of(ports.begin(), ports.end(), [this](const TConstPortRef& r) { return r.Port == FPlanSel; }))
      FPlanSel = nullptr;
  }
  FillOutletList();
  UpdatePlanHint();
}

// Row i of FPortList belongs to FListRefs[i]: both are cleared together, and an outlet that a
// filter skips enters neither.
void TMainForm::FillOutletList() {
  // clear() and setCurrentRow() emit currentRowChanged. Without the flag OutletListChange would
  // take these for a user's choice and overwrite FPlanSel.
  const QScopedValueRollback filling(FFillingList, true);
  FPortList->setUpdatesEnabled(false);
  FPortList->clear();
  FListRefs.clear();
  int selected = -1;
  TDocNode* building = FPlanFloor ? FPlanFloor->Ancestor(ntBuilding) : nullptr;
  const QString search = FSearch->text().trimmed();
  for (const TPortRef& ref : building ? OutletPorts(building) : TPortRefs{}) {
    const QString text = OutletText(ref);
    if (FChkUnplaced->isChecked() && ref.Port->IsPlaced()) continue;
    if (!ContainsText(text, search)) continue;
    // Taken before the push, the size is the row this entry will get: with three outlets kept so
    // far, it is row 3.
    if (ref.Port == FPlanSel && selected < 0) selected = static_cast<int>(FListRefs.size());
    FListRefs.push_back(ref);
    QString entry = QStringLiteral("○ ") + text;
    if (ref.Port->IsPlaced()) {
      const QString location =
          ref.Port->PlanFloor() == FPlanFloor->Id ? tr("hier") : PlacementText(*ref.Port, FPlanFloor);
      entry = QStringLiteral("✓ ") + text + QStringLiteral("   [") + location + QStringLiteral("]");
    }
    // A narrow list cuts the entry; the tooltip shows it whole.
    auto* item = new QListWidgetItem(entry, FPortList);
    item->setToolTip(entry);
  }
  FPortList->setUpdatesEnabled(true);
  // When a filter hides the selected outlet this is -1, so no row is current, yet FPlanSel stays
  // and a click into the plan can still place it.
  FPortList->setCurrentRow(selected);
}

void TMainForm::SelectOutlet(TPort* port) {
  FPlanSel = port;
  {
    const QScopedValueRollback filling(FFillingList, true);
    FPortList->clearSelection();
    // A null port, or one the filters hide, leaves -1; the plan and the hint still follow
    // FPlanSel.
    int row = -1;
    for (std::size_t i = 0; i < FListRefs.size() && row < 0; ++i)
      if (port && FListRefs[i].Port == port) row = static_cast<int>(i);
    FPortList->setCurrentRow(row);
    if (row >= 0) FPortList->scrollToItem(FPortList->item(row));
  }
  UpdatePlanHint();
  FPlanBox->update();
}

void TMainForm::OutletListChange() {
  if (FFillingList) return;
  const int row = FPortList->currentRow();
  FPlanSel = row >= 0 && row < static_cast<int>(FListRefs.size()) ? FListRefs[row].Port : nullptr;
  UpdatePlanHint();
  FPlanBox->update();
}

void TMainForm::OutletFilterChange() { FillOutletList(); }

// The cases follow what PlanMouseDown does with a click, so a change there needs one here.
void TMainForm::UpdatePlanHint() {
  if (!FPlanFloor) return;
  QString hint;
  if (!FPlanFloor->HasPlan()) {
    hint = tr("Noch kein Grundriss – laden Sie ein Bild (PNG, JPG, BMP).");
  } else if (!FPlanSel) {
    hint =
        tr("Dose rechts auswählen und in den Grundriss klicken. Dosen ziehen zum Verschieben, Mausrad = Zoom, "
           "freie Fläche ziehen = verschieben, Doppelklick auf Dose = Patchpanel öffnen.");
  } else if (FPlanSel->PlanFloor() == FPlanFloor->Id) {
    hint = tr("Ausgewählte Dose ist hier platziert – zum Verschieben ziehen.");
  } else if (FPlanSel->IsPlaced()) {
    // If the floor is not found in this site, the click places the outlet without asking, so the
    // hint reads as for an unplaced one.
    const TDocNode* other = FindNode(FPlanFloor->Ancestor(ntSite), FPlanSel->PlanFloor());
    hint = other ? tr("Dose ist auf Etage \"%1\" platziert. Klick in den Plan verschiebt sie hierher.").arg(other->Name)
                 : tr("Klicken Sie in den Grundriss, um die Dose zu platzieren.");
  } else {
    hint = tr("Klicken Sie in den Grundriss, um die ausgewählte Dose zu platzieren.");
  }
  FPlanHint->setText(hint);
}
