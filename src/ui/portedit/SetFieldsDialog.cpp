/*
 * Builds a form with one row per port field, a checkbox beside its input, and returns the ticked
 * rows as pairs of table column and text. FFields holds the rows in display order; both the OK
 * button's state and Chosen are worked out from it. Changing an input ticks its box, so only an
 * untouched field has to be ticked by hand, for instance to set it to empty.
 */
#include "SetFieldsDialog.h"

#include "uModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

TSetFieldsDialog::TSetFieldsDialog(QWidget* parent, int ports) : QDialog(parent) {
  setObjectName("SetFieldsDialog");
  setWindowTitle(tr("Felder setzen"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(tr("Für %1 Port(s) setzen – nur die angehakten Felder ändern sich:").arg(ports)));
  auto* grid = new QGridLayout;
  layout->addLayout(grid);
  // Made before the rows, whose toggles switch its OK button, but added to the layout last.
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
  ok->setText(tr("&Übernehmen"));
  ok->setEnabled(false);
  buttons->button(QDialogButtonBox::Cancel)->setText(tr("&Abbrechen"));
  const auto update = [this, ok] {
    ok->setEnabled(std::any_of(FFields.begin(), FFields.end(), [](const TField& f) { return f.Use->isChecked(); }));
  };

  const auto addRow = [&](int column, const QString& caption, QWidget* input, std::function<QString()> value) {
    const int row = static_cast<int>(FFields.size());
    auto* use = new QCheckBox(caption, this);  // with its access key
    // The access key's mark is not part of the spoken name: "&Kabel" becomes "Kabel".
    const QString name = QString(caption).remove(u'&');
    use->setAccessibleName(name);
    input->setAccessibleName(name);
    input->setMinimumWidth(260);
    grid->addWidget(use, row, 0);
    grid->addWidget(input, row, 1);
    connect(use, &QCheckBox::toggled, this, update);
    FFields.push_back({column, use, std::move(value)});
    return use;
  };
  const auto addEdit = [&](int column, const QString& caption) {
    auto* edit = new QLineEdit(this);
    QCheckBox* use = addRow(column, caption, edit, [edit] { return edit->text(); });
    // Emptying the text leaves the box ticked, so the empty text is returned as a value.
    connect(edit, &QLineEdit::textEdited, use, [use] { use->setChecked(true); });
  };
  const auto addPick = [&](int column, const QString& caption, const auto& items) {
    auto* combo = new QComboBox(this);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    for (const QString& item : items) combo->addItem(ListValueText(item));
    // Adding items selects the first one; this is undone before the signal is connected, so the
    // box stays unticked.
    combo->setCurrentIndex(-1);
    QCheckBox* use = addRow(column, caption, combo, [combo] { return combo->currentText(); });
    connect(combo, &QComboBox::currentTextChanged, use, [use] { use->setChecked(true); });
  };
  addEdit(2, tr("&Ziel / Dose"));
  addPick(4, tr("&Kabel"), CableTypes);
  addPick(5, tr("&Farbe"), PortColorNames);
  addEdit(6, tr("&VLAN"));
  addEdit(7, tr("&Bemerkung"));

  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

std::vector<std::pair<int, QString>> TSetFieldsDialog::Chosen() const {
  std::vector<std::pair<int, QString>> chosen;
  // With Kabel and VLAN ticked, the result holds columns 4 and 6, each with its text as displayed.
  for (const TField& field : FFields)
    if (field.Use->isChecked()) chosen.emplace_back(field.Column, field.Value());
  return chosen;
}
