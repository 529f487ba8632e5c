/*
 * Lets the user pick a range of ports on one device and the range on another to join it with, and
 * previews the result. The constructor fills the fields and presets a target; from then on each
 * change of a field runs Update, which asks PlanRange for the pairs and the links they replace.
 * The dialog makes no connection itself: OK only closes it, and the choice is read through Target,
 * FromFirst, TargetFirst, Count and Side.
 */
#include "ConnectDialog.h"

#include "ConnectionCommands.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

// `site` and `from` are kept as references and must outlive the dialog. When `from` has ports,
// `firstPort` must lie between 1 and their number, as it is used as an index below.
TConnectDialog::TConnectDialog(QWidget* parent, TSite& site, TPatchPanel& from, int firstPort, int count)
    : QDialog(parent), FSite(site), FFrom(from) {
  setObjectName("ConnectDialog");
  setWindowTitle(tr("Ports verbinden"));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  layout->addLayout(form);

  FFromFirst = new QSpinBox(this);
  // A device without ports still gets the valid range 1 to 1.
  FFromFirst->setRange(1, std::max(1, from.PortCount()));
  FFromFirst->setValue(firstPort);
  form->addRow(tr("Ab P&ort von %1").arg(from.Name), FFromFirst);

  FDevice = new QComboBox(this);
  // FDevices and the combo box are filled together, so a row's index is also the index of its
  // device. Both must keep the same order: Target relies on it, and sorting the box would break
  // it. The pointers are not owned.
  ForEachNode<TDocNode>(site, [&](TDocNode& n) {
    auto* device = dynamic_cast<TPatchPanel*>(&n);
    if (!device || !CanLink(*device, lsPatch)) return;
    const TDocNode* rack = device->Rack();
    FDevices.push_back(device);
    FDevice->addItem(rack ? QStringLiteral("%1 (%2)").arg(device->Name, rack->Name) : device->Name);
  });
  form->addRow(tr("Mit &Gerät"), FDevice);

  FFirst = new QSpinBox(this);
  FFirst->setMinimum(1);
  form->addRow(tr("Ab Por&t"), FFirst);

  FCount = new QSpinBox(this);
  FCount->setRange(1, MaxPorts);
  FCount->setValue(std::max(1, count));
  form->addRow(tr("Anzahl &Ports"), FCount);

  FSide = new QComboBox(this);
  FSide->addItems({tr("Vorderseite (Patchkabel)"), tr("Rückseite (Trunk zwischen Panels)")});
  form->addRow(tr("&Seite"), FSide);

  FSummary = new QLabel(this);
  FSummary->setWordWrap(true);
  layout->addWidget(FSummary);
  FPreview = new QPlainTextEdit(this);
  FPreview->setObjectName("ConnectPreview");
  FPreview->setReadOnly(true);
  FPreview->setMinimumSize(460, 160);
  layout->addWidget(FPreview, 1);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(tr("&Verbinden"));
  buttons->button(QDialogButtonBox::Cancel)->setText(tr("A&bbrechen"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);

  // Offer the device the first port is connected to already, else the first other device.
  int preset = -1;
  // Ports count from 1, the list from 0. Without ports an empty link stands in, so nothing is
  // preset from it.
  const TPortLink& now = from.Ports().empty() ? TPortLink() : from.Ports()[firstPort - 1]->Link(lsPatch);
  for (std::size_t i = 0; i < FDevices.size(); ++i) {
    if (!now.IsEmpty() && FDevices[i]->Id == now.Device) preset = static_cast<int>(i);
    // The first other switch is only a stopgap: a linked device found later in the loop still
    // overwrites it, while a switch never replaces an earlier find.
    if (preset < 0 && FDevices[i] != &from && FDevices[i]->Kind == pkSwitch) preset = static_cast<int>(i);
  }
  if (preset < 0)
    for (std::size_t i = 0; i < FDevices.size() && preset < 0; ++i)
      if (FDevices[i] != &from) preset = static_cast<int>(i);
  // With no candidate but `from` itself, row 0 is chosen; in an empty box the index stays at -1.
  FDevice->setCurrentIndex(std::max(preset, 0));
  if (!now.IsEmpty()) FFirst->setValue(now.Port);

  // Connected only after the presets, so that filling the fields does not run Update. The one call
  // below then brings the summary, preview and button up to date.
  for (QSpinBox* spin : {FFromFirst, FFirst, FCount})
    connect(spin, &QSpinBox::valueChanged, this, [this] { Update(); });
  for (QComboBox* combo : {FDevice, FSide}) connect(combo, &QComboBox::currentIndexChanged, this, [this] { Update(); });
  Update();
}

TPatchPanel* TConnectDialog::Target() const {
  const int i = FDevice->currentIndex();
  return i >= 0 && i < static_cast<int>(FDevices.size()) ? FDevices[static_cast<std::size_t>(i)] : nullptr;
}

int TConnectDialog::TargetFirst() const { return FFirst->value(); }
int TConnectDialog::FromFirst() const { return FFromFirst->value(); }
int TConnectDialog::Count() const { return FCount->value(); }
// A disabled box counts as the front even if the rear is still selected in it; the selection takes
// effect again once a device that allows trunks is chosen.
TLinkSide TConnectDialog::Side() const { return FSide->isEnabled() && FSide->currentIndex() == 1 ? lsTrunk : lsPatch; }

void TConnectDialog::Update() {
  TPatchPanel* target = Target();
  // The button box is looked up among the children, so it must exist before the first Update.
  auto* ok = findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
  if (!target) {
    FSummary->setText(tr("Der Standort hat kein weiteres Gerät mit Ports."));
    ok->setEnabled(false);
    return;
  }
  // Lowering the maximum can change the value: port 40 becomes 24 on a device with 24 ports. That
  // change signal runs Update once more from within this call, and the code below then reads the
  // corrected value.
  FFirst->setMaximum(std::max(1, target->PortCount()));
  // Trunks join the rears of two panels; a switch has no rear.
  FSide->setEnabled(CanLink(FFrom, lsTrunk) && CanLink(*target, lsTrunk));
  // Side() depends on whether the box is enabled, so the plan has to come after the line above.
  const TRangePlan plan = PlanRange(FSite, Side(), FFrom, FromFirst(), *target, TargetFirst(), Count());
  // The end ports follow from the planned pairs, not from the requested count: 4 pairs from port 5
  // to port 1 read as 5 to 8 with 1 to 4.
  FSummary->setText(plan.Pairs == 0 ? tr("Kein Port im gewählten Bereich.")
                                    : tr("%1 Verbindung(en): Port %2 bis %3 von %4 mit Port %5 bis %6 von %7.")
                                          .arg(plan.Pairs)
                                          .arg(FromFirst())
                                          .arg(FromFirst() + plan.Pairs - 1)
                                          .arg(FFrom.Name)
                                          .arg(TargetFirst())
                                          .arg(TargetFirst() + plan.Pairs - 1)
                                          .arg(target->Name));
  FPreview->setPlainText(plan.Replaced.isEmpty() ? tr("Es wird keine bestehende Verbindung ersetzt.")
                                                 : tr("Ersetzt werden:") + "\n" + plan.Replaced.join('\n'));
  // Without a single pair there is nothing to connect, so OK stays off.
  ok->setEnabled(plan.Pairs > 0);
}
