#pragma once
// A plain widget whose painting and mouse input call hooks, so the handlers stay methods of the
// window that owns the box.

#include <QRegion>
#include <QWidget>

#include <functional>

class QPainter;

class TPaintBox : public QWidget {
 public:
  explicit TPaintBox(QWidget* parent = nullptr);

  std::function<void(QPainter&)> OnPaint;
  std::function<void(QMouseEvent*)> OnMouseDown;
  std::function<void(QMouseEvent*)> OnDoubleClick;
  std::function<void(QMouseEvent*)> OnMouseMove;
  std::function<void(QMouseEvent*)> OnMouseUp;
  std::function<void(QWheelEvent*)> OnWheel;

  // The height the box asks its layout for; a layout short of room may give it less, down to its
  // minimum height.
  void SetHintHeight(int height);
  QSize sizeHint() const override;

  // What the current paint has to cover, in box pixels; the whole box outside a paint.
  QRegion Exposed() const { return FExposed.isEmpty() ? QRegion(rect()) : FExposed; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;

 private:
  QRegion FExposed;
  int FHintHeight = -1;
};
