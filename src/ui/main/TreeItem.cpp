#include "TreeItem.h"

#include "uMain.h"
#include "uModel.h"

#include <QFileInfo>

TTreeItem::TTreeItem(TDocNode* node)
    : FNode(node), FBold(node->NodeType() == ntSite || node->NodeType() == ntBuilding || node->NodeType() == ntRack) {}

const QString& TTreeItem::Text() const {
  if (!FHasText) {
    FText = TMainForm::TreeText(FNode);
    FHasText = true;
  }
  return FText;
}

void TTreeItem::Refresh() {
  if (!FHasText) return;  // computed when it is first shown
  QString text = TMainForm::TreeText(FNode);
  if (text == FText) return;
  FText = std::move(text);
  emitDataChanged();
}

QVariant TTreeItem::data(int column, int role) const {
  if (column != 0) return QTreeWidgetItem::data(column, role);
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return Text();
    case Qt::ToolTipRole:
      // Two sites of the same name are told apart by their files.
      if (const auto* site = dynamic_cast<const TSite*>(FNode))
        return Text() + "\n" +
               TMainForm::tr("Datei: %1")
                   .arg(site->FileName.isEmpty() ? TMainForm::tr("(noch nicht gespeichert)")
                                                 : QFileInfo(site->FileName).fileName());
      return Text();
    case Qt::FontRole:
      if (FBold) {
        QFont bold;  // the view fills in what is not set from its own font
        bold.setBold(true);
        return bold;
      }
      break;
    default: break;
  }
  return QTreeWidgetItem::data(column, role);
}
