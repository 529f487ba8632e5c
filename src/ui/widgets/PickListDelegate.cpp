#include "PickListDelegate.h"

#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>

QWidget* TPickListDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const {
  auto* combo = new QComboBox(parent);
  // Free text: the list only offers values, whatever is typed is stored as typed.
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->addItems(FItems);
  // A case-sensitive completer that only proposes: the default one completes inline (typing "Cat6"
  // would store "Cat6A") and, being case-insensitive, lets the combo replace "cat6a" by "Cat6A".
  auto* completer = new QCompleter(FItems, combo);
  completer->setCaseSensitivity(Qt::CaseSensitive);
  completer->setCompletionMode(QCompleter::PopupCompletion);
  combo->setCompleter(completer);
  // Picking an entry ends the edit at once, like a drop-down list in a grid.
  connect(combo, &QComboBox::activated, this, [this, combo] {
    auto* self = const_cast<TPickListDelegate*>(this);
    emit self->commitData(combo);
    emit self->closeEditor(combo);
  });
  return combo;
}

void TPickListDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  auto* combo = static_cast<QComboBox*>(editor);
  const QString value = index.data(Qt::EditRole).toString();
  int at = combo->findText(value, Qt::MatchFixedString | Qt::MatchCaseSensitive);
  if (at < 0) {
    combo->addItem(value);
    at = combo->count() - 1;
  }
  combo->setCurrentIndex(at);
}

void TPickListDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  model->setData(index, static_cast<QComboBox*>(editor)->currentText(), Qt::EditRole);
}
