#pragma once
// The light theme's base style with a focus that can be seen: the base styles mark the focused
// button, combo box, list or check box with a thin line in a pale highlight, hard to find on a
// light window. This style draws a two-pixel ring in the highlight colour over those.
#include <QProxyStyle>

class TFocusStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override;
};
