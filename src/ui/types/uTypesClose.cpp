// Closing the device-type editor: names checked, changed types carried over to their devices,
// the library saved.
#include "TypesSave.h"
#include "uDialogs.h"
#include "uTypes.h"
#include "uWorkspace.h"

void TTypesForm::reject() {
  if (TypesCloseQuery()) QDialog::reject();
}

bool TTypesForm::TypesCloseQuery() {
  for (const auto& t : TypeLibrary().Items())
    if (TrimBlanks(t->Name).isEmpty()) {
      FDialogs.ShowMessage(tr("Bitte allen Gerätetypen einen Namen geben."));
      FillTypeList(t.get());
      return false;
    }
  ApplyChangedTypes();
  FChanged.clear();
  TTypeLibrary& library = TypeLibrary();
  if (library.Modified) {
    library.Sort();
    try {
      SaveTypesAsking(FWs, FDialogs);
    } catch (const ERackoraError& e) {
      // The types stay changed in memory; the next close of the editor saves them again.
      FDialogs.ShowMessage(tr("Die Gerätetypen konnten nicht gespeichert werden: ") + e.Message());
    }
  }
  return true;
}

void TTypesForm::ApplyChangedTypes() {
  int refused = 0;
  for (const QString& id : FChanged) {
    const TDeviceType* t = TypeLibrary().Find(id);
    if (!t) continue;
    for (TPatchPanel* p : FWs.PanelsOfType(id)) {
      p->Kind = t->Kind;
      p->Width = t->Width;
      p->HeightHE = t->HeightHE;
      if (KindHasPorts(t->Kind)) {
        // Ports with data are never dropped: such a device keeps all its ports.
        if (t->PortCount < p->PortCount() && p->UsedPorts() > 0)
          ++refused;
        else
          p->SetPortCount(t->PortCount);
      }
      NoteChanged(p);
    }
  }
  if (refused > 0)
    FDialogs.ShowMessage(tr("Bei %1 Gerät(en) wurde die Portanzahl nicht verringert, weil die betroffenen "
                            "Ports belegt sind.")
                             .arg(refused));
}

void TTypesForm::NoteChanged(TPatchPanel* device) {
  MarkModified(device);
  if (const TDocNode* site = device->Ancestor(ntSite)) FChangedSites.insert(site->Id);
}

bool EditDeviceTypes(TWorkspace& ws, TDialogs& dialogs, QWidget* owner, QSet<QString>* changedSites,
                     const QString& showTypeId) {
  TTypesForm form(owner, ws, dialogs, showTypeId);
  dialogs.ShowModal(form);
  if (changedSites) *changedSites = form.ChangedSites();
  return !form.ChangedSites().isEmpty() || form.AnyChange();
}
