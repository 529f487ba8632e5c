/*
 * Gives a cell's line edit a list of proposals from FOffers, matched anywhere in the text and
 * regardless of case. Without FOffers the standard line edit is returned unchanged.
 */
#include "CompletingDelegate.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>

QWidget* TCompletingDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const {
  auto* edit = qobject_cast<QLineEdit*>(QStyledItemDelegate::createEditor(parent, option, index));
  if (!edit || !FOffers) return edit;
  auto* completer = new QCompleter(FOffers(index), edit);
  completer->setCaseSensitivity(Qt::CaseInsensitive);
  completer->setFilterMode(Qt::MatchContains);
  completer->setCompletionMode(QCompleter::PopupCompletion);
  completer->setMaxVisibleItems(12);
  edit->setCompleter(completer);
  // Choosing a proposal ends the edit at once, as a pick list in a grid does.
  connect(completer, qOverload<const QString&>(&QCompleter::activated), edit, [this, edit](const QString& text) {
    // The text has to be in the editor before commitData, which makes the view store it;
    // closeEditor comes last.
    edit->setText(text);
    auto* self = const_cast<TCompletingDelegate*>(this);
    emit self->commitData(edit);
    emit self->closeEditor(edit);
  });
  return edit;
}
