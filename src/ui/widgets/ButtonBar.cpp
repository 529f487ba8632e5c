/*
 * Lays out a row of buttons by hand and offers the ones that do not fit in a menu. Adding a button
 * or resizing the bar runs Arrange, which shows or hides each button; that visibility is the state
 * FillOverflowMenu reads when the menu opens.
 */
#include "ButtonBar.h"

#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace {
constexpr int MoreSize = 32, MoreGap = 4;  // the "»" button: square, as tall as the others
}

TButtonBar::TButtonBar(QWidget* parent, int height)
    : QWidget(parent), FMore(new QToolButton(this)), FMenu(new QMenu(this)) {
  setFixedHeight(height);
  // Ignored lets a window get narrower than the buttons need.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  FMore->setText(QStringLiteral("»"));
  FMore->setToolTip(tr("Weitere Befehle"));
  FMore->setAccessibleName(tr("Weitere Befehle"));
  FMore->setPopupMode(QToolButton::InstantPopup);
  FMore->setMenu(FMenu);
  FMore->hide();
  FMenu->setToolTipsVisible(true);
  // Refilled at each opening, so texts and enabled states are current.
  connect(FMenu, &QMenu::aboutToShow, this, [this] { FillOverflowMenu(); });
}

void TButtonBar::AddButton(QPushButton* button, int gap) {
  button->setParent(this);
  FEntries.push_back({button, gap});
  Arrange();
}

int TButtonBar::ButtonsWidth() const {
  int right = 0;
  for (const TEntry& e : FEntries) right += e.Gap + e.Button->width();
  return right;
}

QSize TButtonBar::sizeHint() const { return {ButtonsWidth(), height()}; }
QSize TButtonBar::minimumSizeHint() const { return {MoreGap + MoreSize, height()}; }

void TButtonBar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Arrange();
}

void TButtonBar::Arrange() {
  // Room for "»" is set aside only when needed. Three buttons of 100 with gaps of 4 need 312; a
  // bar of 300 leaves 264, so two are shown, ending at 208, and "»" starts at 212.
  const bool all = ButtonsWidth() <= width();
  const int room = all ? width() : width() - MoreGap - MoreSize;
  int x = 0;
  bool fits = true;
  QPushButton* lastShown = nullptr;
  for (const TEntry& e : FEntries) {
    QPushButton* b = e.Button;
    // Once one button fails, all later ones are hidden too, even narrower ones, which keeps the
    // order.
    fits = fits && x + e.Gap + b->width() <= room;
    if (fits) {
      b->move(x + e.Gap, (height() - b->height()) / 2);
      x += e.Gap + b->width();
      lastShown = b;
    }
    b->setVisible(fits);
  }
  FMore->setVisible(!all);
  if (all) return;
  FMore->setGeometry(x + MoreGap, (height() - MoreSize) / 2, MoreSize, MoreSize);
  // Tab reaches it right after the last button shown, whatever the window did to the order since.
  if (lastShown) setTabOrder(lastShown, FMore);
}

void TButtonBar::FillOverflowMenu() {
  FMenu->clear();
  for (const TEntry& e : FEntries) {
    QPushButton* b = e.Button;
    // Asks about the button's own state relative to the bar, even if the bar itself is not on
    // screen.
    if (b->isVisibleTo(this)) continue;
    // "▲" and "▼" say in words what they do.
    const QString caption = b->accessibleName().isEmpty() ? b->text() : b->text() + "  " + b->accessibleName();
    QAction* action = FMenu->addAction(caption, b, &QPushButton::click);
    action->setEnabled(b->isEnabled());
    action->setToolTip(b->toolTip());
  }
}
