#include "TTreeItem.h"

#include "uModel.h"

#include <QTreeWidget>

TTreeItem::TTreeItem(TDocNode* node, const QString& text)
    : QTreeWidgetItem(QStringList{text}),
      FNode(node),
      FBold(node->NodeType() == ntSite || node->NodeType() == ntBuilding || node->NodeType() == ntRack) {}

QVariant TTreeItem::data(int column, int role) const {
  if (column == 0 && role == Qt::ToolTipRole) return text(0);
  if (column == 0 && role == Qt::FontRole && FBold) {
    QFont bold = treeWidget() ? treeWidget()->font() : QFont();
    bold.setBold(true);
    return bold;
  }
  return QTreeWidgetItem::data(column, role);
}
