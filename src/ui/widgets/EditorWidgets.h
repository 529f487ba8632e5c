#pragma once
// Small control variants the editor rows and the port table use, so that no input is changed by
// accident (a wheel turned while the mouse rests on a field, Tab typed into notes) and long texts
// never widen the window.

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QWheelEvent>

// A combo or spin box takes the wheel only while it has the keyboard focus; otherwise the wheel
// goes on to the area under it, which scrolls.
template <typename Control>
class TFocusWheel : public Control {
 public:
  explicit TFocusWheel(QWidget* parent = nullptr) : Control(parent) {
    this->setFocusPolicy(Qt::StrongFocus);
    // Qt's combo and spin boxes keep even ignored wheel events from their parents.
    this->setAttribute(Qt::WA_NoMousePropagation, false);
  }

 protected:
  void wheelEvent(QWheelEvent* e) override {
    if (this->hasFocus())
      Control::wheelEvent(e);
    else
      e->ignore();
  }
};

using TEditorCombo = TFocusWheel<QComboBox>;

// A spin box that reports its value when it is committed (Enter, leaving the field, arrows, Page
// Up/Down), never halfway through typing a number: "48" must not first become 4.
class TEditorSpin : public TFocusWheel<QSpinBox> {
 public:
  explicit TEditorSpin(QWidget* parent = nullptr) : TFocusWheel<QSpinBox>(parent) { setKeyboardTracking(false); }
};

// Notes: Tab moves on to the next field as everywhere else; Ctrl+Tab inserts a tab character.
class TEditorMemo : public QPlainTextEdit {
 public:
  explicit TEditorMemo(const QString& text, QWidget* parent = nullptr) : QPlainTextEdit(text, parent) {
    setTabChangesFocus(true);
  }

 protected:
  void keyPressEvent(QKeyEvent* e) override;
};

// A one-line label that shortens its text with "…" instead of asking for more width.
class TElidedLabel : public QLabel {
 public:
  explicit TElidedLabel(QWidget* parent = nullptr);
  QSize minimumSizeHint() const override;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent*) override;
};
