/*
 * Paints through the base style and marks focus with a two-pixel ring. Focus rectangles asked for
 * through drawPrimitive are replaced by the ring; push buttons, item views and combo boxes are
 * drawn by the base class first and get the ring on top when their option says they have focus. No
 * state is kept between calls.
 */
#include "FocusStyle.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyleOption>

namespace {
bool HasFocus(const QStyleOption* option) { return option && option->state.testFlag(QStyle::State_HasFocus); }

void DrawFocusRing(QPainter* painter, const QStyleOption& option, const QRect& rect) {
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, false);
  painter->setPen(QPen(option.palette.color(QPalette::Active, QPalette::Highlight), 2));
  painter->setBrush(Qt::NoBrush);
  // The pen is centred on its path, so moving the path in by 1 keeps both pixels inside: for a 100
  // x 30 rect it runs from 1 to 99 across, and the stroke covers 0 to 2 and 98 to 100.
  painter->drawRect(QRectF(rect).adjusted(1, 1, -1, -1));
  painter->restore();
}
}  // namespace

void TFocusStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const {
  // Check boxes, radio buttons and item cells ask for this rectangle around the focused part.
  if (element == PE_FrameFocusRect && option) {
    DrawFocusRing(painter, *option, option->rect);
    return;
  }
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void TFocusStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
  QProxyStyle::drawControl(element, option, painter, widget);
  const bool button = element == CE_PushButton;
  const bool itemViewFrame = element == CE_ShapedFrame && qobject_cast<const QAbstractItemView*>(widget);
  if ((button || itemViewFrame) && HasFocus(option)) DrawFocusRing(painter, *option, option->rect);
}

void TFocusStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                     const QWidget* widget) const {
  QProxyStyle::drawComplexControl(control, option, painter, widget);
  if (control == CC_ComboBox && HasFocus(option)) DrawFocusRing(painter, *option, option->rect);
}
