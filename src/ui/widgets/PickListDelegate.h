#pragma once
// Cell editor of a pick-list column: free text with a drop-down and completion of the offered
// values. A value that is not in the list (read from a file) is offered too, so opening the cell
// keeps it.

#include <QStringList>
#include <QStyledItemDelegate>

class TPickListDelegate : public QStyledItemDelegate {
 public:
  TPickListDelegate(const QStringList& items, QObject* parent) : QStyledItemDelegate(parent), FItems(items) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

 private:
  QStringList FItems;
};
