/*
 * Shows search hits and reports the user's choices through callbacks, without searching itself. An
 * edit or a filter calls OnQuery; the owner then passes its results to ShowHits, which stores each
 * hit's parts in a list item, and the delegate paints from these. Clicks and Enter lead to OnGo
 * with a row number. That number is also the index into the lines last given to ShowHits, so the
 * list must keep their order.
 */
#include "SearchPanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {
// ShowHits stores the parts of a hit under these roles and paint reads them back; starting at
// Qt::UserRole keeps them clear of Qt's own roles.
enum TRole { roPath = Qt::UserRole, roField, roText, roStart, roLength };

// Draws a hit as two lines: where it is, shortened at the front so the element itself stays in
// view, and the field with the matched part in bold, shortened at the end.
class THitDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem o = option;
    initStyleOption(&o, index);
    // Without the text the style draws just the item's background and selection; otherwise its
    // one-line text would lie under the two lines drawn below.
    o.text.clear();
    o.widget->style()->drawControl(QStyle::CE_ItemViewItem, &o, painter, o.widget);
    const bool selected = o.state.testFlag(QStyle::State_Selected);
    painter->save();
    painter->setPen(o.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    const QRect r = o.rect.adjusted(4, 3, -4, -3);
    const int line = o.fontMetrics.height();
    painter->drawText(QRect(r.left(), r.top(), r.width(), line), Qt::AlignLeft | Qt::AlignVCenter,
                      o.fontMetrics.elidedText(index.data(roPath).toString(), Qt::ElideLeft, r.width()));
    const QString text = index.data(roText).toString();
    const int start = index.data(roStart).toInt(), length = index.data(roLength).toInt();
    QFont bold = o.font;
    bold.setBold(true);
    const QFontMetrics boldMetrics(bold);
    // The text is cut into before, match and after. For "Drucker Flur" with start 8 and length 4
    // the parts are "Bezeichnung: Drucker ", "Flur" and an empty one.
    const QString parts[] = {index.data(roField).toString() + QStringLiteral(": ") + text.left(start),
                             text.mid(start, length), text.mid(start + length)};
    int x = r.left();
    const int y = r.top() + line;
    // Each part starts where the one before ended and gets only the width that is left, so a long
    // beginning can push the match out of view. Bold is wider, hence its own metrics for the
    // middle part.
    for (int i = 0; i < 3 && x < r.right(); ++i) {
      painter->setFont(i == 1 ? bold : o.font);
      const QFontMetrics& metrics = i == 1 ? boldMetrics : o.fontMetrics;
      const QString shown = metrics.elidedText(parts[i], Qt::ElideRight, r.right() - x);
      painter->drawText(QRect(x, y, r.right() - x, line), Qt::AlignLeft | Qt::AlignVCenter, shown);
      x += metrics.horizontalAdvance(shown);
    }
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    // Two lines plus the 3 pixels that paint leaves free above and below. The height depends on
    // the font and not on the hit, which setUniformItemSizes relies on.
    return {option.rect.width(), 2 * option.fontMetrics.height() + 6};
  }
};
}  // namespace

TSearchPanel::TSearchPanel(QWidget* parent) : QWidget(parent) {
  setObjectName("SearchPanel");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  FField = new QLineEdit(this);
  FField->setObjectName("SearchField");
  FField->setPlaceholderText(tr("Suchen … (Strg+F)"));
  FField->setAccessibleName(tr("Suchen"));
  FField->setClearButtonEnabled(true);
  FField->setMaxLength(10000);
  layout->addWidget(FField);

  FFilters = new QWidget(this);
  auto* filters = new QHBoxLayout(FFilters);
  filters->setContentsMargins(0, 0, 0, 0);
  FPortsOnly = new QCheckBox(tr("nur &Ports"), FFilters);
  FThisSite = new QCheckBox(tr("nur dieser S&tandort"), FFilters);
  filters->addWidget(FPortsOnly);
  filters->addWidget(FThisSite);
  filters->addStretch();
  layout->addWidget(FFilters);

  FHits = new QListWidget(this);
  FHits->setObjectName("SearchHits");
  FHits->setAccessibleName(tr("Treffer"));
  FHits->setItemDelegate(new THitDelegate(FHits));
  FHits->setUniformItemSizes(true);
  FHits->setMinimumHeight(120);
  layout->addWidget(FHits, 1);
  FSummary = new QLabel(this);
  FSummary->setObjectName("SearchSummary");
  layout->addWidget(FSummary);

  // OnQuery is looked up at each change and not when connecting, as the owner can set it only
  // after the constructor has run.
  const auto changed = [this] {
    if (OnQuery) OnQuery();
  };
  connect(FField, &QLineEdit::textChanged, this, changed);
  connect(FPortsOnly, &QCheckBox::toggled, this, changed);
  connect(FThisSite, &QCheckBox::toggled, this, changed);
  // The first click of a double click already arrives here, so OnGo comes with plan false before
  // it comes with true.
  connect(FHits, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (OnGo && item) OnGo(FHits->row(item), false);
  });
  connect(FHits, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    if (OnGo && item) OnGo(FHits->row(item), true);
  });
  FField->installEventFilter(this);
  FHits->installEventFilter(this);
  // With the field still empty this hides filters, list and summary, so the panel starts in the
  // same state as after clearing a query.
  ShowHits({}, 0);
}

QString TSearchPanel::Query() const { return FField->text(); }
bool TSearchPanel::PortsOnly() const { return FPortsOnly->isChecked(); }
bool TSearchPanel::ThisSiteOnly() const { return FThisSite->isChecked(); }

void TSearchPanel::ShowHits(const std::vector<TSearchLine>& lines, int total) {
  // A query of blanks alone counts as none.
  const bool searching = !FField->text().trimmed().isEmpty();
  // Without a query the panel is just its field, and the tree below has all the room.
  setSizePolicy(QSizePolicy::Preferred, searching ? QSizePolicy::Expanding : QSizePolicy::Fixed);
  FFilters->setVisible(searching);
  FHits->setVisible(searching);
  FSummary->setVisible(searching);
  // The same query made again after an edit keeps its place for F3; a new one starts at the top.
  const QString query = FField->text() + QString::number(PortsOnly()) + QString::number(ThisSiteOnly());
  // Must be read before the list is cleared, which loses the current row.
  const int current = query == FShownQuery ? FHits->currentRow() : -1;
  FShownQuery = query;
  FHits->clear();
  for (TSearchLine line : lines) {
    for (QChar& c : line.Text)
      if (c.unicode() < 32) c = u' ';  // a note's line breaks: one line, the match where it was
    // Keeps the match inside the text, as paint cuts by these numbers unchecked. In a text of 10
    // characters, start 8 and length 5 become 8 and 2; start 12 becomes 10 with length 0.
    const int start = std::clamp(line.MatchStart, 0, static_cast<int>(line.Text.size()));
    const int length = std::clamp(line.MatchLength, 0, static_cast<int>(line.Text.size()) - start);
    auto* item =
        new QListWidgetItem(line.Path + QStringLiteral(" — ") + line.Field + QStringLiteral(": ") + line.Text, FHits);
    item->setData(roPath, line.Path);
    item->setData(roField, line.Field);
    item->setData(roText, line.Text);
    item->setData(roStart, start);
    item->setData(roLength, length);
    item->setToolTip(item->text());
  }
  const int shown = static_cast<int>(lines.size());
  // The old row is taken up again only if the new list still reaches it: row 7 is dropped when 5
  // hits are left.
  if (current >= 0 && current < shown) FHits->setCurrentRow(current);
  if (!searching)
    FSummary->clear();
  else if (total == 0)
    FSummary->setText(tr("Keine Treffer."));
  else if (total > shown)
    FSummary->setText(tr("%1 Treffer … und %2 weitere").arg(shown).arg(total - shown));
  else
    FSummary->setText(tr("%1 Treffer").arg(total));
}

int TSearchPanel::CurrentHit() const { return FHits->currentRow(); }

int TSearchPanel::Step(int step) {
  const int count = FHits->count();
  if (count == 0) return -1;
  const int at = FHits->currentRow();
  // Without a current row, forward starts at the first hit and back at the last. Adding count
  // keeps the remainder from going negative: with 3 hits, back from 0 gives (0 - 1 + 3) % 3 = 2,
  // and on from 2 gives 0.
  const int next = at < 0 ? (step > 0 ? 0 : count - 1) : (at + step + count) % count;
  FHits->setCurrentRow(next);
  return next;
}

// Sees the keys of both the field and the list before they do. Returning true uses the key up; a
// key whose callback is not set, or Enter without hits, goes on to the widget as usual.
bool TSearchPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() == Qt::Key_Escape && OnEscape) {
    OnEscape();
    return true;
  }
  const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
  if (enter && OnGo && FHits->count() > 0) {
    // Enter straight from the field takes the first hit, so OnGo gets a valid row here.
    if (FHits->currentRow() < 0) FHits->setCurrentRow(0);
    OnGo(FHits->currentRow(), key->modifiers().testFlag(Qt::ControlModifier));
    return true;
  }
  // Down from the field goes into the list.
  if (watched == FField && key->key() == Qt::Key_Down && FHits->count() > 0) {
    FHits->setFocus(Qt::TabFocusReason);
    if (FHits->currentRow() < 0) FHits->setCurrentRow(0);
    return true;
  }
  return QWidget::eventFilter(watched, event);
}
