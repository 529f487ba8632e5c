// The element editor: one row per field, written straight into the model while the user types.
#include "Binder.h"
#include "ButtonBar.h"
#include "Connections.h"
#include "EditorWidgets.h"
#include "PaintBox.h"
#include "PortCommands.h"
#include "uDialogs.h"
#include "uDraw.h"
#include "uMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {
// Builds the editor rows for the selected element and brings up the matching area below them.
// ShowNode clears the old rows, lets AddRowsOf create new ones and then shows the info text, rack,
// plan or panel area. Each field row gets a callback that turns input into a command for Apply and
// then calls EditorChanged. Changes that would cost a device connections or used ports ask first.
// Rows that must be rebuilt because of their own input go through ScheduleReShow, so that the
// control sending the signal survives its handler.
QStringList WidthItems() { return {RackWidthTexts[rw19], RackWidthTexts[rw10]}; }
}  // namespace

bool TMainForm::Confirm(const QString& text) { return FDialogs.Confirm(text); }

void TMainForm::ClearEditor() {
  for (QWidget* row : FEditor->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    row->hide();
    row->deleteLater();  // a row may be the sender of the event that is running
    // Deletion is delayed, so the row is detached as well; otherwise findChildren would still
    // return it to SetEditorTabOrder and FocusNameField.
    row->setParent(nullptr);
  }
  // AddEditorRow adds to this height row by row, so it must start from zero for each element.
  FEditor->setFixedHeight(0);
}

// Puts a caption and a control into one row and returns the control. Its parent becomes the row,
// so both are deleted together in ClearEditor.
QWidget* TMainForm::AddEditorRow(const QString& caption, int height, QWidget* control, int width) {
  auto* row = new QWidget(FEditor);
  row->setFixedHeight(height + 4);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(4, 0, 0, 4);
  layout->setSpacing(0);
  auto* label = new QLabel(caption, row);
  label->setFixedWidth(170);
  layout->addWidget(label);
  control->setParent(row);
  control->setFixedWidth(width);
  control->setAccessibleName(caption);
  label->setBuddy(control);
  layout->addWidget(control);
  // The closing stretch keeps the control at the left. AddPanelRows counts on it being the last
  // item when it inserts its button.
  layout->addStretch();
  static_cast<QVBoxLayout*>(FEditor->layout())->addWidget(row);
  // The editor's fixed height is the running sum of its rows: three rows of height 30 give 3 * 34
  // = 102. FitEditorPane reads this sum as the room the rows need.
  FEditor->setFixedHeight(FEditor->minimumHeight() + height + 4);
  row->show();
  return control;
}

QLineEdit* TMainForm::AddEditRow(const QString& caption, const QString& text,
                                 std::function<void(const QString&)> onText) {
  auto* edit = new QLineEdit(text);
  AddEditorRow(caption, 30, edit, 460);
  auto* binder = new TBinder(edit);
  binder->OnText = std::move(onText);
  // The text is already set when the signal is connected, so filling the field does not count as
  // typing.
  connect(edit, &QLineEdit::textChanged, binder, &TBinder::TextChanged);
  return edit;
}

void TMainForm::AddMemoRow(const QString& caption, const QString& text, std::function<void(const QString&)> onText,
                           int height) {
  auto* memo = new TEditorMemo(text);
  memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  AddEditorRow(caption, height, memo, 460);
  auto* binder = new TBinder(memo);
  binder->OnText = std::move(onText);
  // This signal carries no text, unlike that of a line edit, so the content is fetched from the
  // memo.
  connect(memo, &QPlainTextEdit::textChanged, binder, [binder, memo] { binder->TextChanged(memo->toPlainText()); });
}

QComboBox* TMainForm::AddComboRow(const QString& caption, const QStringList& items, int index,
                                  std::function<void(int)> onInt) {
  auto* combo = new TEditorCombo;
  combo->addItems(items);
  // The index is set before the connection below, so showing an element does not start a change.
  combo->setCurrentIndex(index);
  AddEditorRow(caption, 30, combo, 260);
  auto* binder = new TBinder(combo);
  binder->OnInt = std::move(onInt);
  connect(combo, &QComboBox::currentIndexChanged, binder, &TBinder::ComboChanged);
  return combo;
}

QSpinBox* TMainForm::AddSpinRow(const QString& caption, int value, int min, int max, std::function<void(int)> onInt) {
  auto* spin = new TEditorSpin;
  spin->setRange(min, max);
  // A stored value outside the range is shown at the nearest limit: 70 in a range of 1 to 60
  // appears as 60. As the signal is not yet connected, the model keeps 70 until the user changes
  // the field.
  spin->setValue(std::clamp(value, min, max));
  AddEditorRow(caption, 30, spin, 130);
  auto* binder = new TBinder(spin);
  binder->OnInt = std::move(onInt);
  connect(spin, &QSpinBox::valueChanged, binder, [binder](int v) { binder->SpinChanged(v); });
  return spin;
}

void TMainForm::ShowNode(TDocNode* e) {
  // Must be taken before FCurrent is overwritten. It tells a new selection from a rebuild of the
  // same element, which keeps the table's scroll position.
  const bool another = e != FCurrent;
  FCurrent = e;
  FSelPort = -1;
  // No port tool may act on a row that was selected while another element was shown.
  FGrid->setCurrentCell(-1, -1);
  ClearEditor();
  FInfo->hide();
  FRackBox->hide();
  FPanelArea->hide();
  FPlanArea->hide();
  if (!e) {
    FEditorTitle->setText(tr("Kein Element ausgewählt"));
    ShowInfo(tr("Legen Sie mit \"+ Standort\" einen Standort an. Anschließend Gebäude, Etagen, Räume, "
                "Netzwerkschränke und Patchpanels hinzufügen.") +
             "\r\n\r\n" + tr("Datenordner: %1").arg(ElideMiddle(FWs->Folder())));
    UpdateAddButtons();
    return;
  }
  FEditorTitle->setText(EditorCaption(e));
  AddRowsOf(e);
  switch (e->NodeType()) {
    case ntFloor:
      // Selection and zoom fitting are reset just when a different floor comes up. Showing the
      // same floor again keeps the selected outlet.
      if (e != FPlanFloor) {
        FPlanFloor = static_cast<TFloor*>(e);
        FPlanSel = nullptr;
        FAutoFit = true;
      }
      FPlanArea->show();
      PlanAreaShown();  // the outlet list and the hint of this floor
      FPlanBox->update();
      break;
    case ntRack:
      FRackBox->show();
      FRackBox->update();
      break;
    case ntPanel:
      ShowPanelArea(static_cast<TPatchPanel*>(e));
      if (another) FGrid->scrollToTop();  // not where the previous device's table was scrolled to
      break;
    default: ShowInfo(InfoText(e));
  }
  UpdateAddButtons();
  SetEditorTabOrder();
  // Comes last because the split depends on which area is visible and on the summed height of the
  // rows.
  FitEditorPane();
}

void TMainForm::ShowInfo(const QString& text) {
  FInfo->setText(WithLineFeeds(text));
  FInfo->show();
}

void TMainForm::SetEditorTabOrder() {
  // Tab follows the screen: the tree, the editor rows from top to bottom, then the visible area.
  QList<QWidget*> chain;
  chain << FTree;
  for (QWidget* row : FEditor->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    QLayout* layout = row->layout();
    // Stretches and spacings have no widget and captions take no Tab focus, so just the usable
    // controls enter the chain, including the extra button in the device type row.
    for (int i = 0; layout && i < layout->count(); ++i)
      if (QWidget* w = layout->itemAt(i)->widget(); w && (w->focusPolicy() & Qt::TabFocus)) chain << w;
  }
  // isVisibleTo asks whether the area would show once the form does, so the order is also right
  // before the window appears.
  if (FPanelArea->isVisibleTo(this)) {
    for (QPushButton* button : FPortTools->findChildren<QPushButton*>()) chain << button;
    chain << FPortTools->OverflowButton() << FGrid;  // "»" holds the buttons a narrow window has no room for
  } else if (FPlanArea->isVisibleTo(this)) {
    for (QPushButton* button : FPlanArea->findChildren<QPushButton*>()) chain << button;
    chain << FChkUnplaced << FSearch << FPortList;
  }
  // setTabOrder links two widgets at a time, so the chain is built from neighbouring pairs.
  for (int i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
}

void TMainForm::FocusNameField() {
  // The "Name" row is the first row of every element.
  const auto rows = FEditor->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  for (QWidget* row : rows) {
    if (auto* name = row->findChild<QLineEdit*>()) {
      FScroll->ensureWidgetVisible(name);
      name->setFocus(Qt::OtherFocusReason);
      name->selectAll();
    }
    // Leaves after the first row, whether or not it had a line edit. A search through further rows
    // could hit the line edit inside a spin box.
    return;
  }
}

void TMainForm::AddTextRow(TDocNode* e, TTextField field, const QString& caption) {
  const auto write = [this, e, field, caption](const QString& value) {
    Apply(new TSetTextCommand(*FWs->Root(), *e, field, caption, value));
    EditorChanged(e);
  };
  // The result is dereferenced untested, so a field may be requested only for an element type that
  // has it.
  const QString& text = *TextFieldOf(*e, field);
  if (field == tfNotes)
    AddMemoRow(caption, text, write, e->NodeType() == ntFloor || e->NodeType() == ntPanel ? 40 : 58);
  else
    AddEditRow(caption, text, write);
}

// This overload stores the index of the chosen entry as the field's value, so the order of the
// items must match the numbers used in the model.
void TMainForm::AddNumberRow(TDocNode* e, TNumberField field, const QString& caption, const QStringList& items) {
  int value = 0;
  NumberFieldOf(*e, field, value);
  AddComboRow(caption, items, value, [this, e, field, caption](int i) {
    // A combo without a current entry reports -1, which must not reach the model.
    if (i < 0) return;
    auto* device = dynamic_cast<TPatchPanel*>(e);
    if (device && field == nfDeviceKind) {
      const auto kind = static_cast<TPanelKind>(i);
      // Links are counted for the new kind with the present number of ports. Without a loss the
      // change falls through to the plain number command below.
      if (const int lost = LinksLost(*device, device->PortCount(), kind); lost > 0) {
        // Another kind may take fewer connections (none without ports, no trunks on a switch).
        if (!Confirm(tr("Die Geräteart \"%1\" nimmt nicht alle Verbindungen des Geräts auf. Fortfahren?")
                         .arg(ShownText(PanelKindCaptions[kind])) +
                     ConnectionsLostText(lost))) {
          // The model still has the old kind while the combo shows the new one; rebuilding the
          // rows brings them together again.
          ScheduleReShow(device);
          return;
        }
        Apply(new TChangeDeviceCommand(*FWs->Root(), *device, tr("%1 von %2 ändern").arg(caption, device->Name),
                                       [kind](TPatchPanel& changed) { changed.Kind = kind; }));
        EditorChanged(e);
        ShowPanelArea(device);
        return;
      }
    }
    Apply(new TSetNumberCommand(*FWs->Root(), *e, field, caption, i, false));
    EditorChanged(e);
    if (auto* device = dynamic_cast<TPatchPanel*>(e)) ShowPanelArea(device);
  });
}

// The overload for free numbers within limits. Of its device fields, a change of height refreshes
// the panel area, as the front is drawn from it; the position does not.
void TMainForm::AddNumberRow(TDocNode* e, TNumberField field, const QString& caption, int min, int max) {
  int value = 0;
  NumberFieldOf(*e, field, value);
  AddSpinRow(caption, value, min, max, [this, e, field, caption](int v) {
    Apply(new TSetNumberCommand(*FWs->Root(), *e, field, caption, v, true));
    EditorChanged(e);
    if (auto* device = dynamic_cast<TPatchPanel*>(e); device && field == nfDeviceHeight) ShowPanelArea(device);
  });
}

void TMainForm::AddRowsOf(TDocNode* e) {
  // Every row makes its change a step of the history and then reports it.
  AddTextRow(e, tfName, tr("Name"));
  switch (e->NodeType()) {
    case ntSite:
      AddTextRow(e, tfShortName, tr("Kürzel"));
      AddTextRow(e, tfAddress, tr("Adresse"));
      AddTextRow(e, tfContact, tr("Ansprechpartner"));
      break;
    case ntBuilding: AddTextRow(e, tfAddress, tr("Adresse")); break;
    case ntFloor: AddTextRow(e, tfLevel, tr("Kürzel / Ebene")); break;
    case ntRoom: AddTextRow(e, tfRoomNo, tr("Raumnummer")); break;
    case ntRack:
      AddNumberRow(e, nfRackWidth, tr("Breite"), WidthItems());
      AddNumberRow(e, nfRackHeight, tr("Höhe (HE)"), 1, 60);
      AddTextRow(e, tfManufacturer, tr("Hersteller / Typ"));
      AddTextRow(e, tfLocation, tr("Standort im Raum"));
      break;
    // Returns instead of breaking, because AddPanelRows adds the notes row itself; a break would
    // add a second one.
    case ntPanel: AddPanelRows(static_cast<TPatchPanel*>(e)); return;
    default: break;
  }
  AddTextRow(e, tfNotes, tr("Bemerkung"));
}

void TMainForm::AddPanelRows(TPatchPanel* p) {
  QStringList typeItems{tr("(kein Gerätetyp)")};
  int typeIndex = 0;
  const auto& types = TypeLibrary().Items();
  for (size_t i = 0; i < types.size(); ++i) {
    typeItems << types[i]->DisplayText();
    // Entry 0 stands for no type, so a type sits one place further down than in the library: the
    // type at index 2 is entry 3. An unknown TypeId leaves entry 0 selected.
    if (types[i]->Id == p->TypeId) typeIndex = static_cast<int>(i) + 1;
  }
  QComboBox* typeCombo =
      AddComboRow(tr("Gerätetyp"), typeItems, typeIndex, [this, p](int i) { PanelTypeChosen(p, i); });
  typeCombo->setFixedWidth(360);
  auto* row = static_cast<QHBoxLayout*>(typeCombo->parentWidget()->layout());
  auto* typesButton = new QPushButton(tr("Gerätetypen…"), typeCombo->parentWidget());
  typesButton->setFixedWidth(128);
  connect(typesButton, &QPushButton::clicked, this, [this] { TypesClick(); });
  // The row holds caption, combo and stretch. The gap goes in at index 2, which moves the stretch
  // to 3, and the button then goes in at 3, still before the stretch.
  row->insertSpacing(row->count() - 1, 6);  // before the row's closing stretch
  row->insertWidget(row->count() - 1, typesButton);

  QStringList kinds;
  for (const QString& caption : PanelKindCaptions) kinds << ShownText(caption);
  AddNumberRow(p, nfDeviceKind, tr("Geräteart"), kinds);
  AddNumberRow(p, nfDeviceWidth, tr("Breite"), WidthItems());
  const TRack* rack = p->Rack();
  // The rack's height limits the position; a device without a rack gets the same upper limit of 60
  // that the rack height field allows.
  AddNumberRow(p, nfDevicePos, tr("Position (unterste HE)"), 1, rack ? rack->HeightHE : 60);
  AddNumberRow(p, nfDeviceHeight, tr("Höhe (HE)"), 1, 10);
  // The port count has its own handler instead of a plain number row, because lowering it may
  // remove used ports and needs a question.
  AddSpinRow(tr("Anzahl Ports"), p->PortCount(), 0, MaxPorts, [this, p](int v) { PanelPortCountChosen(p, v); });
  AddTextRow(p, tfNotes, tr("Bemerkung"));
}

void TMainForm::PanelTypeChosen(TPatchPanel* p, int index) {
  if (index < 0) return;
  const auto& types = TypeLibrary().Items();
  // Entry 0 and an index past the library both give null, which ApplyType receives as "no type".
  // Otherwise entry 3 reads types[2].
  const TDeviceType* t = index == 0 || index > static_cast<int>(types.size()) ? nullptr : types[index - 1].get();
  // Choosing no type counts as losing no links, so it is applied without a question.
  const int lost = t ? LinksLost(*p, t->PortCount, t->Kind) : 0;
  QString question;
  // Asks about removed ports just if some are in use or links would go. A device with 48 ports and
  // a type with 24 gives "Ports 25 bis 48"; if nothing is used, the change is made silently.
  if (t && KindHasPorts(t->Kind) && t->PortCount < p->PortCount() && (p->UsedPorts() > 0 || lost > 0))
    question = tr("Der Typ hat %1 Ports, das Gerät hat %2. Ports %3 bis %4 werden entfernt. Fortfahren?")
                   .arg(QString::number(t->PortCount), QString::number(p->PortCount()),
                        QString::number(t->PortCount + 1), QString::number(p->PortCount()));
  else if (lost > 0)
    question = tr("Der Typ \"%1\" nimmt nicht alle Verbindungen des Geräts auf. Fortfahren?").arg(t->Name);
  // Added to either question, so the number of lost connections is named whether ports go or the
  // kind changes.
  if (lost > 0) question += ConnectionsLostText(lost);
  if (!question.isEmpty()) {
    if (!Confirm(question)) {
      ScheduleReShow(p);  // the combo returns to the panel's present type
      return;
    }
  }
  Apply(new TChangeDeviceCommand(*FWs->Root(), *p, tr("Gerätetyp von %1 wählen").arg(p->Name),
                                 [t](TPatchPanel& device) { device.ApplyType(t); }));
  EditorChanged(p);
  // The type combo is the sender of this event, so the rows are rebuilt later to show the device's
  // values after the change.
  ScheduleReShow(p);
}

void TMainForm::PanelPortCountChosen(TPatchPanel* p, int value) {
  // The kind stays as it is, so the count covers just what the new number of ports costs.
  const int lost = LinksLost(*p, value, p->Kind);
  // Raising the number, or removing ports that are unused and unlinked, needs no question. Going
  // from 48 to 24 with ports in use asks about ports 25 to 48.
  if (value < p->PortCount() && (p->UsedPorts() > 0 || lost > 0)) {
    QString question = tr("Ports %1 bis %2 werden entfernt. Fortfahren?")
                           .arg(QString::number(value + 1), QString::number(p->PortCount()));
    if (lost > 0) question += ConnectionsLostText(lost);
    if (!Confirm(question)) return;
  }
  Apply(new TChangeDeviceCommand(*FWs->Root(), *p, tr("Anzahl Ports von %1 ändern").arg(p->Name),
                                 [value](TPatchPanel& device) { device.SetPortCount(value); }));
  EditorChanged(p);
  ShowPanelArea(p);
}

void TMainForm::ScheduleReShow(TDocNode* e) {
  // Never rebuild the rows from inside the event of one of their own controls.
  QTimer::singleShot(0, this, [this, e] {
    // The user may have selected something else before the timer fires; then the rows belong to
    // another element and are left alone.
    if (FCurrent == e) ShowNode(e);
  });
}

void TMainForm::ShowPanelArea(TPatchPanel* p) {
  FPanelArea->show();
  const bool ports = p->HasPorts();
  FPortTools->setVisible(ports);
  // Visibility is set before FitFrontBox, which reserves height for the table only while the table
  // is visible. A device without ports thus leaves the whole area to the front.
  FGrid->setVisible(ports);
  if (ports) FillPortGrid(p);
  FitFrontBox();
  FFrontBox->update();
  // Runs after the table and front are settled, as the views' wanted height includes both.
  FitEditorPane();
}
