#pragma once
// Cell editor of a free-text column that proposes values while the user types: every offered
// value that contains the typed text, without regard to case, in the order given. Whatever is
// typed is stored as typed; the proposals are asked for each time the editor opens.

#include <QStyledItemDelegate>

#include <functional>

class TCompletingDelegate : public QStyledItemDelegate {
 public:
  // offers: the values for the cell at that index.
  TCompletingDelegate(std::function<QStringList(const QModelIndex&)> offers, QObject* parent)
      : QStyledItemDelegate(parent), FOffers(std::move(offers)) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  std::function<QStringList(const QModelIndex&)> FOffers;
};
