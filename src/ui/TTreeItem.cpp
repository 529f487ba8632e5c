/*
 * A row fetches its text through FTextOf when first asked for it and keeps it until Refresh.
 * Whatever changes the element's text must call Refresh, or the row goes on showing the old one.
 */
#include "TTreeItem.h"

#include "uModel.h"

#include <QTreeWidget>

TTreeItem::TTreeItem(TDocNode* node, TTextOf textOf)
    : FNode(node),
      FTextOf(textOf),
      FBold(node->NodeType() == ntSite || node->NodeType() == ntBuilding || node->NodeType() == ntRack) {}

const QString& TTreeItem::Text() const {
  if (!FHasText) {
    FText = FTextOf(FNode);
    FHasText = true;
  }
  return FText;
}

void TTreeItem::Refresh() {
  FHasText = false;
  FText.clear();
  // Makes the view ask again, which rebuilds the text.
  emitDataChanged();
}

QVariant TTreeItem::data(int column, int role) const {
  if (column != 0) return QTreeWidgetItem::data(column, role);
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::ToolTipRole: return Text();
    case Qt::FontRole:
      if (FBold) {
        // A row outside a tree has no widget to take the font from.
        QFont bold = treeWidget() ? treeWidget()->font() : QFont();
        bold.setBold(true);
        return bold;
      }
      break;
    default: break;
  }
  return QTreeWidgetItem::data(column, role);
}
