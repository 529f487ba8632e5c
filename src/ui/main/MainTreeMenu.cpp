// The element tree's context menu: the element commands of the tool bars for the row under the
// mouse, or for the current row when the keyboard opens it.
#include "TreeItem.h"
#include "uMain.h"

#include <QMenu>
#include <QTreeWidget>

namespace {
// Menu captions of the add commands, with their access keys.
const std::pair<TNodeType, const char*> AddCommands[] = {
    {ntSite, QT_TRANSLATE_NOOP("TMainForm", "&Standort hinzufügen")},
    {ntBuilding, QT_TRANSLATE_NOOP("TMainForm", "&Gebäude hinzufügen")},
    {ntFloor, QT_TRANSLATE_NOOP("TMainForm", "&Etage hinzufügen")},
    {ntRoom, QT_TRANSLATE_NOOP("TMainForm", "&Raum hinzufügen")},
    {ntRack, QT_TRANSLATE_NOOP("TMainForm", "S&chrank hinzufügen")},
    {ntPanel, QT_TRANSLATE_NOOP("TMainForm", "&Patchpanel hinzufügen")}};
}  // namespace

void TMainForm::TreeContextMenu(const QPoint& at, bool byKeyboard) {
  auto* item = byKeyboard ? nullptr : static_cast<TTreeItem*>(FTree->itemAt(at));
  if (item && item->Node() != FCurrent) SelectNode(item->Node());
  // Below the rows only a new site makes sense; the element commands belong to a row.
  TDocNode* e = item || byKeyboard ? FCurrent : nullptr;
  QMenu menu(this);
  for (const auto& [kind, caption] : AddCommands)
    if (CanAdd(kind, e)) menu.addAction(tr(caption), this, [this, kind = kind] { AddElement(kind); });
  if (e) {
    menu.addSeparator();
    menu.addAction(tr("&Umbenennen\tF2"), this, [this] { FocusNameField(); });
    menu.addAction(tr("&Duplizieren"), this, [this] { DuplicateElement(); });
    menu.addAction(tr("Nach &oben"), this, [this] { MoveElementUp(); });
    menu.addAction(tr("Nach &unten"), this, [this] { MoveElementDown(); });
    menu.addSeparator();
    menu.addAction(tr("Portliste e&xportieren…"), this, [this] { ExportPortList(); });
    menu.addAction(tr("E&tiketten drucken…"), this, [this] { PrintLabels(); });
    menu.addSeparator();
    menu.addAction(tr("&Löschen\tEntf"), this, [this] { DeleteElement(); });
  }
  // Opened by the menu key, the menu appears below the current row rather than where the mouse is.
  const QTreeWidgetItem* current = FTree->currentItem();
  const QPoint place = byKeyboard && current ? FTree->visualItemRect(current).bottomLeft() : at;
  menu.exec(FTree->viewport()->mapToGlobal(place));
}
