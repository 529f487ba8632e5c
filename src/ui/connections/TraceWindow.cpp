#include "TraceWindow.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
enum TRole { roDevice = Qt::UserRole, roPort, roOutlet };
}  // namespace

TTraceWindow::TTraceWindow(QWidget* parent) : QDialog(parent) {
  setObjectName("TraceWindow");
  setWindowTitle(tr("Verlauf"));
  setModal(false);
  resize(560, 400);
  auto* layout = new QVBoxLayout(this);
  FTitle = new QLabel(this);
  QFont bold = FTitle->font();
  bold.setBold(true);
  FTitle->setFont(bold);
  layout->addWidget(FTitle);
  FChain = new QLabel(this);
  FChain->setObjectName("TraceChain");
  FChain->setWordWrap(true);
  FChain->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(FChain);
  FHops = new QListWidget(this);
  FHops->setObjectName("TraceHops");
  FHops->setAccessibleName(tr("Stationen"));
  layout->addWidget(FHops, 1);
  auto* hint = new QLabel(tr("Klick oder Eingabetaste auf einen Port oder eine Dose zeigt ihn an."), this);
  hint->setWordWrap(true);
  layout->addWidget(hint);
  auto* close = new QPushButton(tr("&Schließen"), this);
  connect(close, &QPushButton::clicked, this, &QDialog::close);
  layout->addWidget(close, 0, Qt::AlignRight);

  const auto go = [this](QListWidgetItem* item) {
    if (!item || !OnHop || item->data(roDevice).toString().isEmpty()) return;
    OnHop({item->data(roDevice).toString(), item->data(roPort).toInt(), item->data(roOutlet).toBool()});
  };
  connect(FHops, &QListWidget::itemClicked, this, go);
  connect(FHops, &QListWidget::itemActivated, this, go);
}

void TTraceWindow::SetTrace(const QString& title, const TTrace& trace) {
  FTitle->setText(title);
  FChain->setText(TraceText(trace));
  FHops->clear();
  for (const TTraceHop& hop : trace) {
    auto* item = new QListWidgetItem(FHops);
    switch (hop.Kind) {
      case hkCable:
        item->setText(QStringLiteral("      ↓ %1").arg(hop.Text));
        item->setFlags(Qt::ItemIsEnabled);
        break;
      case hkLoop: item->setText(QStringLiteral("⚠ %1").arg(hop.Text)); break;
      default: item->setText(hop.Text);
    }
    if (hop.Device && hop.Kind != hkCable) {
      item->setData(roDevice, hop.Device->Id);
      item->setData(roPort, hop.Port);
      item->setData(roOutlet, hop.Kind == hkOutlet);
    }
    if (hop.Kind == hkPort || hop.Kind == hkOutlet) {
      QFont font = item->font();
      font.setBold(hop.Kind == hkOutlet || (hop.Device && hop.Device->Kind == pkSwitch));
      item->setFont(font);
    }
  }
}
