// The device-type editor: list, fields, front image and preview of the shown type.
#include "uTypes.h"

#include "PaintBox.h"
#include "uDialogs.h"
#include "uDraw.h"
#include "uWorkspace.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScopedValueRollback>
#include <QSpinBox>

#include <algorithm>

namespace {
// The preview's front is never drawn higher than this, however tall the window.
constexpr float MaxPreviewHeight = 260;

// Reads back the pointer FillTypeList stored in the row; a null item gives nullptr. The row does
// not own the type, so after a type is removed the list has to be refilled before its rows are
// read again.
TDeviceType* TypeOfItem(const QListWidgetItem* item) {
  return item ? static_cast<TDeviceType*>(item->data(Qt::UserRole).value<void*>()) : nullptr;
}
}  // namespace

TTypesForm::TTypesForm(QWidget* owner, TWorkspace& ws, TDialogs& dialogs, const QString& showTypeId)
    : QDialog(owner), FWs(ws), FDialogs(dialogs), FTmpPanel(std::make_unique<TPatchPanel>()) {
  // The widgets must exist first: FillTypeList writes into the list and, through ShowType, into
  // the fields.
  BuildWindow();
  FillTypeList(TypeLibrary().Find(showTypeId));
}

TTypesForm::~TTypesForm() = default;

void TTypesForm::FillTypeList(TDeviceType* selected) {
  int index = -1;
  {
    // Clearing the list and selecting a row emit selection changes. FLoading makes TypeListChange
    // ignore them, so the type is shown once, by the call at the end, and not from a half-filled
    // list.
    QScopedValueRollback loading(FLoading, true);
    FList->clear();
    const auto& types = TypeLibrary().Items();
    for (const auto& t : types) {
      auto* item = new QListWidgetItem(t->DisplayText(), FList);
      item->setData(Qt::UserRole, QVariant::fromValue<void*>(t.get()));
      if (t.get() == selected) index = FList->count() - 1;
    }
    // Without a match (nullptr, or a type not in the library) the first row is taken. An empty
    // list leaves -1, and ShowType then gets nullptr.
    if (index < 0 && FList->count() > 0) index = 0;
    FList->setCurrentRow(index);
  }
  ShowType(index >= 0 ? TypeOfItem(FList->item(index)) : nullptr);
}

void TTypesForm::ShowType(TDeviceType* t) {
  FCur = t;
  {
    // The setters below fire TypeFieldChanged, which copies all fields at once. Without this
    // guard, setting the name would write the previous type's maker, kind and port count into the
    // new FCur.
    QScopedValueRollback loading(FLoading, true);
    // Direct children are enough: most controls sit in row strips, and Qt passes a strip's
    // disabled state down to what it contains.
    for (QWidget* child : FEditPanel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      child->setEnabled(t != nullptr);
    if (t) {
      FEdName->setText(t->Name);
      FEdMaker->setText(t->Manufacturer);
      FEdNotes->setText(t->Notes);
      FCbKind->setCurrentIndex(t->Kind);
      FCbWidth->setCurrentIndex(t->Width);
      FSpHE->setValue(t->HeightHE);
      FSpPorts->setValue(t->PortCount);
      FChkEars->setChecked(t->ImageWithEars);
      const int users = static_cast<int>(FWs.PanelsOfType(t->Id).size());
      if (const QImage* image = TypeImage(t))
        FImgInfo->setText(tr("Bild: %1 x %2 Pixel – wird auf %3 x %4 HE skaliert (Seitenverhältnis wird "
                             "an die Frontmaße angepasst). Verwendet von %5 Gerät(en).")
                              .arg(QString::number(image->width()), QString::number(image->height()),
                                   RackWidthTexts[t->Width], QString::number(t->HeightHE), QString::number(users)));
      else
        FImgInfo->setText(tr("Kein Bild – die Front wird gezeichnet. Verwendet von %1 Gerät(en).").arg(users));
    } else {
      FEdName->clear();
      FEdMaker->clear();
      FEdNotes->clear();
      FImgInfo->setText(tr("Noch keine Gerätetypen vorhanden – mit \"Neu\" anlegen."));
      // The label is itself a direct child of the panel, so the loop above has just disabled it;
      // the hint has to stay readable.
      FImgInfo->setEnabled(true);
    }
  }
  FPreview->update();
}

void TTypesForm::TypeListChange() {
  if (FLoading) return;
  const QList<QListWidgetItem*> selected = FList->selectedItems();
  ShowType(selected.isEmpty() ? nullptr : TypeOfItem(selected.front()));
}

void TTypesForm::TypeFieldChanged() {
  if (FLoading || !FCur) return;
  // Whichever field fired, all of them are copied. The trimmed name is not written back into the
  // edit, so a blank typed between two words is not taken away while the user is still typing.
  FCur->Name = TrimBlanks(FEdName->text());
  FCur->Manufacturer = FEdMaker->text();
  FCur->Notes = FEdNotes->text();
  // A combo box without a selection reports -1; the type then keeps its old value.
  if (FCbKind->currentIndex() >= 0) FCur->Kind = PanelKindFromInt(FCbKind->currentIndex());
  if (FCbWidth->currentIndex() >= 0) FCur->Width = static_cast<TRackWidth>(FCbWidth->currentIndex());
  FCur->HeightHE = FSpHE->value();
  FCur->PortCount = FSpPorts->value();
  FCur->ImageWithEars = FChkEars->isChecked();
  MarkTypeChanged();
  // Only the row's text changes. The list is not sorted here, so the row stays put while its name
  // is being typed.
  for (int i = 0; i < FList->count(); ++i)
    if (TypeOfItem(FList->item(i)) == FCur) FList->item(i)->setText(FCur->DisplayText());
  FPreview->update();
}

// Acts on FCur, so callers set FCur to the changed type first. The id recorded here is what
// ApplyChangedTypes uses on closing to update the devices of the type.
void TTypesForm::MarkTypeChanged() {
  if (!FCur) return;
  TypeLibrary().Modified = true;
  FAnyChange = true;
  if (!FChanged.contains(FCur->Id)) FChanged.append(FCur->Id);
}

void TTypesForm::NewTypeClick() {
  auto t = std::make_unique<TDeviceType>();
  t->Name = tr("Neuer Gerätetyp");
  FCur = TypeLibrary().Add(std::move(t));
  MarkTypeChanged();
  FillTypeList(FCur);
  FEdName->setFocus();
  FEdName->selectAll();
}

void TTypesForm::DuplicateTypeClick() {
  if (!FCur) return;
  auto copy = std::make_unique<TDeviceType>();
  copy->Assign(*FCur);
  // Set after Assign, so that the copy ends up with an id of its own. Devices and FChanged refer
  // to types by id, and a shared one would mix up the two.
  copy->Id = NewId();
  copy->Name = tr("%1 (Kopie)").arg(FCur->Name);
  FCur = TypeLibrary().Add(std::move(copy));
  MarkTypeChanged();
  // Sorted before the refill, because the rows follow the order of the library's items.
  TypeLibrary().Sort();
  FillTypeList(FCur);
}

void TTypesForm::DeleteTypeClick() {
  if (!FCur) return;
  const std::vector<TPatchPanel*> users = FWs.PanelsOfType(FCur->Id);
  QString question = tr("Gerätetyp \"%1\" löschen?").arg(FCur->Name);
  if (!users.empty())
    question += "\r\n" + tr("%1 Gerät(e) verwenden diesen Typ. Sie behalten ihre Daten, werden aber ohne Bild "
                            "und unter ihrer Geräteart angezeigt.")
                             .arg(users.size());
  if (!FDialogs.Confirm(question)) return;
  // The devices drop their reference before the type goes. NoteChanged marks each as modified and
  // records its site for ChangedSites.
  for (TPatchPanel* p : users) {
    p->TypeId.clear();
    NoteChanged(p);
  }
  // The id is read from the type, so this has to come before Remove; FCur is cleared afterwards
  // because the library owned the object.
  FChanged.removeAll(FCur->Id);
  TypeLibrary().Remove(FCur);
  FAnyChange = true;
  FCur = nullptr;
  FillTypeList(nullptr);
}

void TTypesForm::LoadTypeImageClick() {
  if (!FCur) return;
  const QString file =
      FDialogs.OpenFileName(tr("Frontbild für \"%1\" laden").arg(FCur->Name), ImageFileFilterText(), QString());
  if (file.isEmpty()) return;
  QByteArray data;
  QString ext;
  // A file that cannot be read at all raises; the application's error display shows it.
  const QString refusal = LoadImageFile(file, MaxFrontImageSide, data, ext);
  // An empty refusal means the image was accepted. The type is touched only after this check, so a
  // refused file leaves its previous image in place.
  if (!refusal.isEmpty()) {
    FDialogs.ShowMessage(refusal);
    return;
  }
  FCur->SetImage(data, ext);
  MarkTypeChanged();
  ShowType(FCur);
}

void TTypesForm::RemoveTypeImageClick() {
  if (!FCur || !FCur->HasImage()) return;
  FCur->ClearImage();
  MarkTypeChanged();
  ShowType(FCur);
}

void TTypesForm::PreviewPaint(QPainter& canvas) {
  if (!FCur) return;
  FTmpPanel->Name = FCur->Name;
  // DrawPanelFront draws a device, not a type, so the scratch panel takes on the type's properties
  // at every paint and follows each edit.
  FTmpPanel->ApplyType(FCur);
  const TRectF r = TRectF{0, 0, float(FPreview->width()), float(FPreview->height())}.Inflated(-4);
  float widthMM = 0, heightMM = 0;
  // Measured as 19 inches wide whatever the type's width, so that both widths share one scale.
  FrontSizeMM(rw19, FCur->HeightHE, widthMM, heightMM);
  const TRectF box{r.Left, r.Top, r.Right, r.Top + std::min(r.Height(), MaxPreviewHeight)};
  TRectF front = FitRect(box, widthMM, heightMM);
  // Left-aligned; a 10-inch front at the scale of a 19-inch one.
  float width = front.Width();
  // 254 mm are 10 inches. If widthMM is 482.6 and the fitted front is 600 pixels wide, a 10-inch
  // front becomes 600 * 254 / 482.6, about 316 pixels, at the same height.
  if (FCur->Width == rw10) width = width * 254.0f / widthMM;
  front.Left = r.Left;
  front.Right = r.Left + width;
  DrawPanelFront(canvas, front, *FTmpPanel, false, -1);
}
