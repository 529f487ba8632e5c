/*
 * Handles the tab key of a notes field and paints a label cut to its width. The label asks its
 * layout for no width and shortens the text only while painting, so text() keeps the full string.
 */
#include "EditorWidgets.h"

#include <QPainter>

void TEditorMemo::keyPressEvent(QKeyEvent* e) {
  // The modifiers must match exactly; Ctrl+Shift+Tab goes to the base class.
  if (e->key() == Qt::Key_Tab && e->modifiers() == Qt::ControlModifier) {
    insertPlainText(QStringLiteral("\t"));
    return;
  }
  QPlainTextEdit::keyPressEvent(e);
}

TElidedLabel::TElidedLabel(QWidget* parent) : QLabel(parent) {
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  setTextFormat(Qt::PlainText);
}

QSize TElidedLabel::minimumSizeHint() const { return {0, QLabel::minimumSizeHint().height()}; }

QSize TElidedLabel::sizeHint() const { return {0, QLabel::sizeHint().height()}; }

void TElidedLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect area = contentsRect();
  const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
  painter.setPen(palette().color(foregroundRole()));
  painter.drawText(area, static_cast<int>(alignment()) | Qt::TextSingleLine, shown);
}
