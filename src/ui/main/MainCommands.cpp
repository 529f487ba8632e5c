// Commands on elements and on the whole workspace: add, duplicate, move, delete, save.
#include "Connections.h"
#include "TreeCommands.h"
#include "uDialogs.h"
#include "uMain.h"
#include "uPreview.h"
#include "uTypes.h"

#include <QFileInfo>
#include <QLabel>
#include <QTimer>

namespace {
// "Patchpanel PP-A1-01", "Etage 1. OG": how a step's description names an element.
QString Described(const TDocNode& e) {
  const auto* device = dynamic_cast<const TPatchPanel*>(&e);
  return (device ? device->TypeCaption() : ShownText(NodeTypeCaptions[e.NodeType()])) + " " + e.Name;
}
}  // namespace

// A new element needs a parent of the kind just before its own in TNodeType: a panel needs a rack.
// A site hangs below the root, so it can be added with nothing selected.
bool TMainForm::CanAdd(TNodeType kind, const TDocNode* e) {
  return kind == ntSite || (e && e->Ancestor(static_cast<TNodeType>(kind - 1)));
}

TDocNode* TMainForm::AddElement(TNodeType kind) {
  CommitOpenEditors();
  TDocNode* parent = nullptr;
  if (kind == ntSite)
    parent = FWs->Root();
  else if (FCurrent)
    parent = FCurrent->Ancestor(static_cast<TNodeType>(kind - 1));
  if (!parent) {
    FDialogs.ShowMessage(tr("Bitte zuerst ein Element vom Typ \"%1\" auswählen.")
                             .arg(ShownText(NodeTypeCaptions[std::max(kind - 1, 0)])));
    return nullptr;
  }
  if (kind == ntPanel) return AddPanel(static_cast<TRack*>(parent), 0);

  TNodePtr node = CreateNode(kind);
  const QString number = QString::number(parent->Children().size() + 1);
  switch (kind) {
    case ntSite: node->Name = tr("Neuer Standort"); break;
    case ntBuilding: node->Name = tr("Neues Gebäude"); break;
    case ntFloor: node->Name = tr("Etage %1").arg(number); break;
    case ntRoom: node->Name = tr("Neuer Raum"); break;
    case ntRack: node->Name = tr("Schrank %1").arg(number); break;
    default: break;
  }
  const QString description = tr("%1 hinzufügen").arg(Described(*node));
  return AddNode(parent, std::move(node), description);
}

// Takes over the node and passes it to the insert command. The plain pointer is taken first
// because `node` is empty after the move. The name field is focused last, since FocusNameField
// works on whatever rows the editor holds at that moment.
TDocNode* TMainForm::AddNode(TDocNode* parent, TNodePtr node, const QString& description) {
  TDocNode* added = node.get();
  Apply(new TInsertNodeCommand(*FWs->Root(), *parent, std::move(node), -1, description));
  RefreshTree(added);
  UpdateTitle();
  FocusNameField();
  return added;
}

// `he` is the lowest unit the device is to occupy; 0 or less lets the rack look for a free unit.
// The second panel of a rack is numbered 2, padded to two digits.
TPatchPanel* TMainForm::AddPanel(TRack* rack, int he) {
  auto panel = std::make_unique<TPatchPanel>();
  panel->Width = rack->Width;
  panel->SetPortCount(rack->Width == rw10 ? 12 : 24);
  panel->PosHE = he > 0 ? he : rack->NextFreeHE(1);
  panel->Name = "PP-" + ZeroPad(static_cast<int>(rack->Children().size()) + 1, 2);
  const QString description = tr("%1 hinzufügen").arg(Described(*panel));
  return static_cast<TPatchPanel*>(AddNode(rack, std::move(panel), description));
}

void TMainForm::DuplicateElement() {
  CommitOpenEditors();
  TDocNode* e = FCurrent;
  if (!e || !e->Parent()) return;
  TNodePtr copy = e->Clone();
  copy->Name = tr("%1 (Kopie)").arg(e->Name);
  if (auto* panel = dynamic_cast<TPatchPanel*>(copy.get()))
    if (const TRack* rack = static_cast<TPatchPanel*>(e)->Rack()) panel->PosHE = rack->NextFreeHE(panel->HeightHE);
  AddNode(e->Parent(), std::move(copy), tr("%1 duplizieren").arg(Described(*e)));
}

void TMainForm::MoveElementUp() { MoveElement(+1); }
void TMainForm::MoveElementDown() { MoveElement(-1); }

// +1 moves a device one unit up (other elements one place earlier), -1 the other way.
void TMainForm::MoveElement(int step) {
  CommitOpenEditors();
  TDocNode* e = FCurrent;
  if (!e || !e->Parent()) return;
  const QString description = tr("%1 verschieben").arg(Described(*e));
  if (auto* panel = dynamic_cast<TPatchPanel*>(e)) {
    const TRack* rack = panel->Rack();
    // PosHE is the lowest unit and TopHE() the highest. In a rack of 42 units a device whose top
    // is at 42 cannot go up, and one at position 1 cannot go down; no step is made then.
    const bool canMove = step > 0 ? rack && panel->TopHE() < rack->HeightHE : panel->PosHE > 1;
    if (!canMove) return;
    auto* move = new TSetNumberCommand(*FWs->Root(), *panel, nfDevicePos, QString(), panel->PosHE + step, false);
    // The command is created with an empty caption, so its description is set here and reads like
    // that of other moves.
    move->setText(description);
    Apply(move);
  } else {
    const int index = e->Parent()->IndexOfChild(e);
    // Units count upwards but list positions count downwards, hence the minus: index 2 with step
    // +1 goes to 1. A target outside the list ends the call without a step.
    const int target = index - step;
    if (target < 0 || target >= static_cast<int>(e->Parent()->Children().size())) return;
    Apply(new TMoveNodeCommand(*FWs->Root(), *e, target, description));
  }
  RefreshTree(e);
  UpdateTitle();
}

void TMainForm::DeleteElement() {
  CommitOpenEditors();
  TDocNode* e = FCurrent;
  if (!e || !e->Parent()) return;
  QString question = tr("%1 \"%2\" wirklich löschen?").arg(ShownText(NodeTypeCaptions[e->NodeType()]), e->Name);
  if (!e->Children().empty()) question += "\r\n" + tr("Alle untergeordneten Elemente werden ebenfalls gelöscht.");
  if (e->NodeType() == ntSite)
    question += "\r\n\r\n" + tr("Die Standort-Datei wird zur Sicherheit in \"*.kbsite.bak\" umbenannt.");
  else if (const auto* site = static_cast<const TSite*>(e->Ancestor(ntSite)))
    if (const int leaving = LinksLeaving(*site, *e); leaving > 0) question += ConnectionsLostText(leaving);
  if (!Confirm(question)) return;

  TDocNode* parent = e->Parent();
  ShowNode(nullptr);
  ForgetPlanState();
  if (auto* site = dynamic_cast<TSite*>(e)) {
    // Its file goes at once, so the deletion is no step, and no step may act on the site again.
    FHistory->DropSite(site->Id);
    UpdateUndoActions();
    try {
      FWs->DeleteSite(site);
    } catch (const ERackoraError& err) {
      FDialogs.ShowMessage(tr("Fehler beim Löschen: ") + err.Message());
    }
    RefreshTree(nullptr);
  } else {
    Apply(new TDeleteNodeCommand(*FWs->Root(), *e, tr("%1 löschen").arg(Described(*e))));
    RefreshTree(parent);
  }
  UpdateTitle();
}

void TMainForm::TypesClick(const QString& showTypeId) {
  CommitOpenEditors();
  // By id: the refresh runs later, and a pointer kept until then could have lost its element.
  const QString shownId = FCurrent ? FCurrent->Id : QString();
  QSet<QString> changedSites;
  const bool changed = EditDeviceTypes(*FWs, FDialogs, this, &changedSites, showTypeId);
  // The editor changed those sites outside the history: their steps no longer fit them.
  for (const QString& siteId : changedSites) {
    FHistory->DropSite(siteId);
    // Types with fewer ports, or of another kind, may have taken one end of a connection away.
    if (TSite* site = FWs->Root()->FindSite(siteId)) RepairLinks(*site);
  }
  UpdateUndoActions();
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

// With nothing selected the pages are built from the root, that is for the whole workspace.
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
        !Confirm(tr("Die Datei \"%1\" wurde seit dem Laden von außerhalb geändert. Trotzdem überschreiben?")
                     .arg(QFileInfo(site->FileName).fileName()))) {
      kept = true;
      continue;
    }
    try {
      FWs->SaveSite(*site);
      FHistory->MarkSaved(*site);
    } catch (const ERackoraError& e) {
      errors += site->Name + ": " + e.Message() + "\r\n";
    }
    UpdateTreeText(site);
  }
  if (!errors.isEmpty()) FDialogs.ShowMessage(tr("Fehler beim Speichern:") + "\r\n" + errors);
  UpdateTitle();
  if (dynamic_cast<TSite*>(FCurrent) && FInfo->isVisible()) ShowInfo(InfoText(FCurrent));
  return errors.isEmpty() && !kept;
}

bool TMainForm::ConfirmSaveChanges() {
  CommitOpenEditors();
  const int unsaved = FWs->ModifiedCount();
  if (unsaved == 0) return true;
  switch (
      FDialogs.AskYesNoCancel(tr("%1 Standort(e) wurden geändert. Änderungen speichern?").arg(unsaved), TAnswer::Yes)) {
    case TAnswer::Yes: return SaveChanges();
    case TAnswer::No: return true;
    default: return false;
  }
}
