// Commands on elements and on the whole workspace: add, duplicate, move, delete, save.
#include "uDialogs.h"
#include "uMain.h"
#include "uPreview.h"
#include "uTypes.h"

#include <QFileInfo>
#include <QLabel>
#include <QTimer>

bool TMainForm::CanAdd(TNodeType kind, const TDocNode* e) {
  return kind == ntSite || (e && e->Ancestor(static_cast<TNodeType>(kind - 1)));
}

TDocNode* TMainForm::AddElement(TNodeType kind) {
  TDocNode* parent = nullptr;
  if (kind == ntSite)
    parent = FWs->Root();
  else if (FCurrent)
    parent = FCurrent->Ancestor(static_cast<TNodeType>(kind - 1));
  if (!parent) {
    FDialogs.ShowMessage(QStringLiteral("Bitte zuerst ein Element vom Typ \"%1\" auswählen.")
                             .arg(NodeTypeCaptions[std::max(kind - 1, 0)]));
    return nullptr;
  }
  if (kind == ntPanel) return AddPanel(static_cast<TRack*>(parent), 0);

  TNodePtr node = CreateNode(kind);
  const QString number = QString::number(parent->Children().size() + 1);
  switch (kind) {
    case ntSite: node->Name = "Neuer Standort"; break;
    case ntBuilding: node->Name = "Neues Gebäude"; break;
    case ntFloor: node->Name = "Etage " + number; break;
    case ntRoom: node->Name = "Neuer Raum"; break;
    case ntRack: node->Name = "Schrank " + number; break;
    default: break;
  }
  TDocNode* added = parent->AddChild(std::move(node));
  ShowAdded(added);
  return added;
}

void TMainForm::ShowAdded(TDocNode* added) {
  MarkModified(added);  // a new site has no file yet; any other element changes its site
  RefreshTree(added);
  UpdateTitle();
  FocusNameField();
}

TPatchPanel* TMainForm::AddPanel(TRack* rack, int he) {
  auto panel = std::make_unique<TPatchPanel>();
  panel->Width = rack->Width;
  panel->SetPortCount(rack->Width == rw10 ? 12 : 24);
  panel->PosHE = he > 0 ? he : rack->NextFreeHE(1);
  panel->Name = "PP-" + ZeroPad(static_cast<int>(rack->Children().size()) + 1, 2);
  auto* added = static_cast<TPatchPanel*>(rack->AddChild(std::move(panel)));
  ShowAdded(added);
  return added;
}

void TMainForm::DuplicateElement() {
  TDocNode* e = FCurrent;
  if (!e || !e->Parent()) return;
  TNodePtr copy = e->Clone();
  copy->Name = e->Name + " (Kopie)";
  if (auto* panel = dynamic_cast<TPatchPanel*>(copy.get()))
    if (const TRack* rack = static_cast<TPatchPanel*>(e)->Rack()) panel->PosHE = rack->NextFreeHE(panel->HeightHE);
  ShowAdded(e->Parent()->AddChild(std::move(copy)));
}

void TMainForm::MoveElementUp() { MoveElement(+1); }
void TMainForm::MoveElementDown() { MoveElement(-1); }

// +1 moves a device one unit up (other elements one place earlier), -1 the other way.
void TMainForm::MoveElement(int step) {
  TDocNode* e = FCurrent;
  if (!e || !e->Parent()) return;
  if (auto* panel = dynamic_cast<TPatchPanel*>(e)) {
    const TRack* rack = panel->Rack();
    const bool canMove = step > 0 ? rack && panel->TopHE() < rack->HeightHE : panel->PosHE > 1;
    if (!canMove) return;
    panel->PosHE += step;
  } else {
    const int index = e->Parent()->IndexOfChild(e);
    const int target = index - step;
    if (target < 0 || target >= static_cast<int>(e->Parent()->Children().size())) return;
    e->Parent()->MoveChild(index, target);
  }
  MarkModified(e);
  RefreshTree(e);
  UpdateTitle();
}

void TMainForm::DeleteElement() {
  TDocNode* e = FCurrent;
  if (!e || !e->Parent()) return;
  QString question = QStringLiteral("%1 \"%2\" wirklich löschen?").arg(NodeTypeCaptions[e->NodeType()], e->Name);
  if (!e->Children().empty()) question += "\r\nAlle untergeordneten Elemente werden ebenfalls gelöscht.";
  if (e->NodeType() == ntSite)
    question += "\r\n\r\nDie Standort-Datei wird zur Sicherheit in \"*.kbsite.bak\" umbenannt.";
  if (!Confirm(question)) return;

  TDocNode* parent = e->Parent();
  ShowNode(nullptr);
  ForgetPlanState();
  if (auto* site = dynamic_cast<TSite*>(e)) {
    try {
      FWs->DeleteSite(site);
    } catch (const ERackoraError& err) {
      FDialogs.ShowMessage("Fehler beim Löschen: " + err.Message());
    }
    RefreshTree(nullptr);
  } else {
    MarkModified(parent);
    parent->DeleteChild(e);
    RefreshTree(parent);
  }
  UpdateTitle();
}

void TMainForm::TypesClick() {
  CommitOpenEditors();
  // By id: the refresh runs later, and a pointer kept until then could have lost its element.
  const QString shownId = FCurrent ? FCurrent->Id : QString();
  const bool changed = EditDeviceTypes(*FWs, FDialogs, this);
  // After the click that opened the editor has been handled: the refresh rebuilds the editor rows,
  // among them possibly the button that was clicked.
  QTimer::singleShot(0, this, [this, shownId, changed] {
    TDocNode* shown = shownId.isEmpty() ? nullptr : FindNode(FWs->Root(), shownId);
    if (changed) {
      RefreshTree(shown);
      UpdateTitle();
    } else if (shown && shown == FCurrent) {
      ShowNode(shown);
    }
  });
}

TPageList TMainForm::SelectionPages() const {
  return BuildPages(FCurrent ? static_cast<const TDocNode*>(FCurrent) : FWs->Root(), true);
}

void TMainForm::PreviewSelection() {
  CommitOpenEditors();
  ShowPreview(SelectionPages(), FDialogs);
}

void TMainForm::PrintSelection() {
  CommitOpenEditors();
  PrintCommand(SelectionPages(), FDialogs);
}

bool TMainForm::SaveChanges() {
  CommitOpenEditors();
  QString errors;
  bool kept = false;  // a site the user chose not to write over another program's changes
  for (TSite* site : FWs->Sites()) {
    if (!site->Modified && !site->FileName.isEmpty()) continue;
    if (FWs->ChangedOnDisk(*site) &&
        !Confirm(QStringLiteral("Die Datei \"%1\" wurde seit dem Laden von außerhalb geändert. Trotzdem überschreiben?")
                     .arg(QFileInfo(site->FileName).fileName()))) {
      kept = true;
      continue;
    }
    try {
      FWs->SaveSite(*site);
    } catch (const ERackoraError& e) {
      errors += site->Name + ": " + e.Message() + "\r\n";
    }
    UpdateTreeText(site);
  }
  if (!errors.isEmpty()) FDialogs.ShowMessage("Fehler beim Speichern:\r\n" + errors);
  UpdateTitle();
  if (dynamic_cast<TSite*>(FCurrent) && FInfo->isVisible()) ShowInfo(InfoText(FCurrent));
  return errors.isEmpty() && !kept;
}

bool TMainForm::ConfirmSaveChanges() {
  CommitOpenEditors();
  const int unsaved = FWs->ModifiedCount();
  if (unsaved == 0) return true;
  switch (FDialogs.AskYesNoCancel(QStringLiteral("%1 Standort(e) wurden geändert. Änderungen speichern?").arg(unsaved),
                                  TAnswer::Yes)) {
    case TAnswer::Yes: return SaveChanges();
    case TAnswer::No: return true;
    default: return false;
  }
}
