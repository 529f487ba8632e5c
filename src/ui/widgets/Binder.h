#pragma once
// Connects one editor control to the procedure that writes its value into the model. Owned by the
// control, so it lives exactly as long as its row.

#include <QObject>
#include <QString>

#include <cmath>
#include <functional>

class TBinder : public QObject {
 public:
  explicit TBinder(QObject* control) : QObject(control) {}

  std::function<void(const QString&)> OnText;
  std::function<void(int)> OnInt;

  void TextChanged(const QString& text) {
    if (OnText) OnText(text);
  }
  void ComboChanged(int index) {
    if (OnInt) OnInt(index);
  }
  void SpinChanged(double value) {
    if (OnInt) OnInt(static_cast<int>(std::lround(value)));
  }
};
