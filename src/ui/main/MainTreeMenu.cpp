// The element tree's context menu: the element commands of the tool bars for the row under the
// mouse, or for the current row when the keyboard opens it.
#include "TreeItem.h"
#include "uMain.h"

#include <QMenu>
#include <QTreeWidget>

namespace {
// Menu captions of the add commands, with their access keys.
const std::pair<TNodeType, const char*> AddCommands[] = {
    {ntSite, "&Standort hinzufügen"}, {ntBuilding, "&Gebäude hinzufügen"}, {ntFloor, "&Etage hinzufügen"},
    {ntRoom, "&Raum hinzufügen"},     {ntRack, "S&chrank hinzufügen"},     {ntPanel, "&Patchpanel hinzufügen"}};
}  // namespace

void TMainForm::TreeContextMenu(const QPoint& at, bool byKeyboard) {
  auto* item = byKeyboard ? nullptr : static_cast<TTreeItem*>(FTree->itemAt(at));
  if (item && item->Node() != FCurrent) SelectNode(item->Node());
  // Below the rows only a new site makes sense; the element commands belong to a row.
  TDocNode* e = item || byKeyboard ? FCurrent : nullptr;
  QMenu menu(this);
  for (const auto& [kind, caption] : AddCommands)
    if (CanAdd(kind, e)) menu.addAction(QString::fromUtf8(caption), this, [this, kind = kind] { AddElement(kind); });
  if (e) {
    menu.addSeparator();
    menu.addAction("&Umbenennen\tF2", this, [this] { FocusNameField(); });
    menu.addAction("&Duplizieren", this, [this] { DuplicateElement(); });
    menu.addAction("Nach &oben", this, [this] { MoveElementUp(); });
    menu.addAction("Nach &unten", this, [this] { MoveElementDown(); });
    menu.addSeparator();
    menu.addAction("Portliste e&xportieren…", this, [this] { ExportPortList(); });
    menu.addAction("E&tiketten drucken…", this, [this] { PrintLabels(); });
    menu.addSeparator();
    menu.addAction("&Löschen\tEntf", this, [this] { DeleteElement(); });
  }
  // Opened by the menu key, the menu appears below the current row rather than where the mouse is.
  const QTreeWidgetItem* current = FTree->currentItem();
  const QPoint place = byKeyboard && current ? FTree->visualItemRect(current).bottomLeft() : at;
  menu.exec(FTree->viewport()->mapToGlobal(place));
}
