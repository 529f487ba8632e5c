/*
 * Passes paint, mouse and wheel events to hooks that may be left unset. The exposed region is
 * stored just for the duration of OnPaint, so a handler can limit its drawing to it.
 */
#include "PaintBox.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {}

void TPaintBox::SetHintHeight(int height) {
  if (height == FHintHeight) return;
  FHintHeight = height;
  updateGeometry();
}

// A negative height means none was set, and the QWidget default applies.
QSize TPaintBox::sizeHint() const { return FHintHeight < 0 ? QWidget::sizeHint() : QSize(0, FHintHeight); }

void TPaintBox::paintEvent(QPaintEvent* e) {
  if (!OnPaint) return;
  QPainter painter(this);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
  FExposed = e->region();
  OnPaint(painter);
  FExposed = QRegion();
}

void TPaintBox::mousePressEvent(QMouseEvent* e) {
  if (OnMouseDown) OnMouseDown(e);
}

void TPaintBox::mouseDoubleClickEvent(QMouseEvent* e) {
  if (OnDoubleClick)
    OnDoubleClick(e);
  else
    mousePressEvent(e);
}

void TPaintBox::mouseMoveEvent(QMouseEvent* e) {
  if (OnMouseMove) OnMouseMove(e);
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* e) {
  if (OnMouseUp) OnMouseUp(e);
}

void TPaintBox::wheelEvent(QWheelEvent* e) {
  if (OnWheel)
    OnWheel(e);
  else
    e->ignore();  // a box without wheel handling lets the area around it scroll
}
