// The element tree, the selection, the window caption, the status line and the info text.
#include "PaintBox.h"
#include "TreeItem.h"
#include "uMain.h"

#include <QLabel>
#include <QTreeWidget>

namespace {
// Keeps the element tree, the selection and the texts around them in step with the document.
// FItems maps elements to their rows; RefreshTree rebuilds both, and SelectNode and UpdateTreeText
// look rows up there. A selection runs through the tree, whose handler calls ShowNode. After an
// edit, EditorChanged calls NodeChanged and repaints the visible views. Rows point to elements, so
// they must be cleared before the elements are freed.
struct TCounts {
  int PerKind[7] = {};
  int FloorsWithPlan = 0;
  int Ports = 0, Used = 0, Placed = 0;
};

// The walk starts at the children, so e itself is not counted.
TCounts CountBelow(const TDocNode& e) {
  TCounts c;
  for (const TNodePtr& child : e.Children())
    ForEachNode<const TDocNode>(*child, [&](const TDocNode& n) {
      // The node type is the array index, so each type value must stay below the size of PerKind.
      ++c.PerKind[n.NodeType()];
      if (auto* floor = dynamic_cast<const TFloor*>(&n); floor && floor->HasPlan()) ++c.FloorsWithPlan;
      if (auto* panel = dynamic_cast<const TPatchPanel*>(&n); panel && panel->HasPorts()) {
        c.Ports += panel->PortCount();
        c.Used += panel->UsedPorts();
        // A bool adds 0 or 1.
        for (const auto& port : panel->Ports()) c.Placed += port->IsPlaced();
      }
    });
  return c;
}
}  // namespace

// Null for an element without a row; callers have to test for it.
TTreeItem* TMainForm::ItemOf(const TDocNode* e) const { return FItems.value(e, nullptr); }

// Works down recursively. Without a parent the item belongs to no tree yet, and the caller must
// hand it over, as RefreshTree does with the sites.
TTreeItem* TMainForm::AddTreeItems(TDocNode* e, TTreeItem* parent) {
  auto* item = new TTreeItem(e);
  if (parent) parent->addChild(item);
  FItems.insert(e, item);
  // Rows below a rack follow SortedPanels instead of the stored child order.
  if (e->NodeType() == ntRack) {
    for (TPatchPanel* panel : static_cast<TRack*>(e)->SortedPanels()) AddTreeItems(panel, item);
  } else {
    for (const TNodePtr& child : e->Children()) AddTreeItems(child.get(), item);
  }
  return item;
}

void TMainForm::RefreshTree(TDocNode* select) {
  {
    FTree->setUpdatesEnabled(false);
    const qsizetype rows = FItems.size();  // mostly about as many as before
    ClearTree();
    FItems.reserve(rows);
    // Built apart from the tree and handed over in one step: the view then lays out and expands
    // once instead of once per item.
    QList<QTreeWidgetItem*> sites;
    for (const TNodePtr& site : FWs->Root()->Children()) sites << AddTreeItems(site.get(), nullptr);
    // Keeps the selection handler quiet while rows arrive. The blocker must end with this block,
    // because SelectNode below relies on the tree's signal to show the element.
    const QSignalBlocker blocker(FTree);
    FTree->addTopLevelItems(sites);
    FTree->expandAll();
    FTree->setUpdatesEnabled(true);
  }
  // Without a wish the first site is selected; with no sites at all the editor is emptied.
  if (!select && !FWs->Root()->Children().empty()) select = FWs->Root()->Children().front().get();
  if (select)
    SelectNode(select);
  else
    ShowNode(nullptr);
  RefreshTrace();
  ScheduleSearch();
}

// True means the key was used up. Without a selection both keys are left to the caller.
bool TMainForm::TreeKeyDown(int key) {
  if (key == Qt::Key_Delete && FCurrent) {
    DeleteElement();
    return true;
  }
  if (key == Qt::Key_F2 && FCurrent) {
    FocusNameField();
    return true;
  }
  return false;
}

// The map is emptied before the items are deleted, so it holds no dangling rows, and the blocker
// keeps their removal from changing the selection. FCurrent stays set: whoever frees elements next
// must reset it first, as LoadDataFolder does with ShowNode(nullptr).
void TMainForm::ClearTree() {
  const QSignalBlocker blocker(FTree);
  FItems.clear();
  FTree->clear();
}

void TMainForm::TreeSelectionChanged() {
  QTreeWidgetItem* item = FTree->currentItem();
  // The cast holds because AddTreeItems makes every row a TTreeItem.
  ShowNode(item ? static_cast<TTreeItem*>(item)->Node() : nullptr);
}

// A floor with level "2" and a plan gets " [2]  – Grundriss" after its display text.
QString TMainForm::TreeText(const TDocNode* e) {
  QString text = e->DisplayText();
  if (auto* floor = dynamic_cast<const TFloor*>(e)) {
    if (!floor->Level.isEmpty()) text += " [" + floor->Level + "]";
    if (floor->HasPlan()) text += "  – " + tr("Grundriss");
  }
  return text;
}

void TMainForm::SelectNode(TDocNode* e) {
  QTreeWidgetItem* item = ItemOf(e);
  if (!item) {
    ShowNode(nullptr);
    return;
  }
  for (QTreeWidgetItem* up = item->parent(); up; up = up->parent()) up->setExpanded(true);
  // Setting the row that is already current sends no signal, so the element is then shown
  // directly.
  if (FTree->currentItem() != item) {
    FTree->setCurrentItem(item);  // the selection handler shows the element
  } else {
    ShowNode(e);
  }
  FTree->scrollToItem(item);
}

void TMainForm::UpdateTreeText(TDocNode* e) {
  if (TTreeItem* item = ItemOf(e)) item->Refresh();
}

// The site's row is refreshed whichever element below it changed. With null, only the title, trace
// and search follow.
void TMainForm::NodeChanged(TDocNode* e) {
  if (TDocNode* site = e ? e->Ancestor(ntSite) : nullptr) UpdateTreeText(site);
  UpdateTitle();
  RefreshTrace();
  ScheduleSearch();
}

void TMainForm::EditorChanged(TDocNode* e) {
  NodeChanged(e);
  UpdateTreeText(e);
  // The changed element need not be the one in the editor, whose caption then stays.
  if (e == FCurrent) FEditorTitle->setText(EditorCaption(e));
  if (FRackBox->isVisible()) FRackBox->update();
  if (FPanelArea->isVisible()) FFrontBox->update();
  if (FPlanArea->isVisible()) FPlanArea->update();
}

QString TMainForm::EditorCaption(const TDocNode* e) const {
  if (auto* panel = dynamic_cast<const TPatchPanel*>(e)) return panel->TypeCaption() + ": " + panel->Name;
  return ShownText(NodeTypeCaptions[e->NodeType()]) + ": " + e->Name;
}

void TMainForm::UpdateTitle() {
  const int unsaved = FWs->ModifiedCount();
  setWindowTitle(tr("Rackora – Netzwerk-Dokumentation") + (unsaved > 0 ? " *" : ""));
  // Passing both values to one arg call fills them in together, so a "%2" in the folder's name is
  // not taken for a placeholder.
  QString status = tr("Datenordner: %1   |   %2 Standort(e)")
                       .arg(ElideMiddle(FWs->Folder()), QString::number(FWs->Root()->Children().size()));
  if (unsaved > 0) status += "   |   " + tr("%1 mit ungespeicherten Änderungen").arg(unsaved);
  FStatus->setText(status);
}

QString TMainForm::InfoText(const TDocNode* e) const {
  const TCounts c = CountBelow(*e);
  QStringList lines;
  const auto* site = dynamic_cast<const TSite*>(e);
  if (site) {
    QString file = tr("Datei: %1").arg(site->FileName.isEmpty() ? tr("(noch nicht gespeichert)") : site->FileName);
    if (site->Modified) file += "   – " + tr("ungespeicherte Änderungen");
    lines << file << "";
  }
  lines << tr("Inhalt:");
  if (site) lines << "  " + tr("Gebäude: %1").arg(c.PerKind[ntBuilding]);
  // Floors and rooms are listed for sites and buildings only; racks, panels and ports for every
  // element.
  if (site || e->NodeType() == ntBuilding) {
    lines << "  " + tr("Etagen: %1 (davon mit Grundriss: %2)")
                        .arg(QString::number(c.PerKind[ntFloor]), QString::number(c.FloorsWithPlan));
    lines << "  " + tr("Räume: %1").arg(c.PerKind[ntRoom]);
  }
  lines << "  " + tr("Netzwerkschränke: %1").arg(c.PerKind[ntRack]);
  lines << "  " + tr("Patchpanels / Geräte: %1").arg(c.PerKind[ntPanel]);
  lines << "  " + tr("Ports: %1, davon belegt: %2, im Grundriss platziert: %3")
                      .arg(QString::number(c.Ports), QString::number(c.Used), QString::number(c.Placed));
  lines << ""
        << tr("\"Drucken\" gibt alles unterhalb dieses Elements aus: Grundrisse der Etagen, je Schrank eine "
              "Übersicht und eine A4-Querseite pro Patchpanel.");
  if (site)
    lines << ""
          << tr("Weitergabe: \"Standort exportieren…\" erzeugt eine einzelne Datei (*.kbsite) mit allen Daten und "
                "Grundrissen. Der Empfänger übernimmt sie mit \"Standort importieren…\".");
  return lines.join("\r\n");
}

// Null both without a selection and when the selected element is not a panel.
TPatchPanel* TMainForm::CurrentPanel() const { return dynamic_cast<TPatchPanel*>(FCurrent); }

TSite* TMainForm::CurrentSite() const { return FCurrent ? static_cast<TSite*>(FCurrent->Ancestor(ntSite)) : nullptr; }
