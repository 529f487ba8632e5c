#pragma once
// A row of command buttons of fixed sizes, placed left to right with their gaps. In a window too
// narrow for all of them, those that do not fit move into the menu of a "»" button at the right
// end, so no button is ever cut or covered.
#include <QCoreApplication>
#include <QWidget>

#include <vector>

class QMenu;
class QPushButton;
class QToolButton;

class TButtonBar : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(TButtonBar)

 public:
  TButtonBar(QWidget* parent, int height);

  // Appends the button `gap` pixels right of the previous one.
  void AddButton(QPushButton* button, int gap);
  // The width all buttons need side by side, in pixels from the bar's left edge.
  int ButtonsWidth() const;
  QToolButton* OverflowButton() const { return FMore; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Arrange();
  void FillOverflowMenu();

  struct TEntry {
    QPushButton* Button;
    int Gap;
  };
  std::vector<TEntry> FEntries;
  QToolButton* FMore;
  QMenu* FMenu;
};
