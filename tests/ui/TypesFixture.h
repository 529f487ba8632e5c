#pragma once
// The device-type editor under test: the sample site with typed devices in "Rack A1", everything
// saved, and helpers that reach the editor's controls while a scripted step drives it.

#include "UiFixture.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <functional>

class TypesEditorTest : public UiTest {
 protected:
  // A type of the library with that name, kind and port count.
  static TDeviceType* AddLibraryType(const QString& name, TPanelKind kind = pkCopper, int ports = 24) {
    auto t = std::make_unique<TDeviceType>();
    t->Name = name;
    t->Kind = kind;
    t->PortCount = ports;
    return TypeLibrary().Add(std::move(t));
  }

  // A device of the type on the next free unit of the rack.
  static TPatchPanel* AddTypedPanel(TDocNode* rack, const TDeviceType* type, const QString& name) {
    auto* r = static_cast<TRack*>(rack);
    auto* p = static_cast<TPatchPanel*>(r->AddChild(std::make_unique<TPatchPanel>()));
    p->Name = name;
    p->PosHE = r->NextFreeHE(type->HeightHE);
    p->ApplyType(type);
    return p;
  }

  // Shows the tree again after devices were added behind the window's back, and saves it all.
  void SettleAndSave() {
    Window->RefreshTree(nullptr);
    SaveAllClean();
    TypeLibrary().Modified = false;
  }

  // Opens the editor through the command with `step` driving it; returns after the deferred refresh.
  void RunEditor(const std::function<void(QDialog&)>& step) {
    Dialogs.ExpectModal(step, QStringLiteral("Gerätetypen"));
    Window->TypesClick();
    QApplication::processEvents();
  }

 public:  // also for the steps of case tables
  template <typename T>
  static T* In(QDialog& w, const char* name) {
    T* found = w.findChild<T*>(name);
    EXPECT_NE(found, nullptr) << "the editor has no control " << name;
    return found;
  }
  static QPushButton* ButtonIn(QDialog& w, const QString& caption) {
    for (QPushButton* b : w.findChildren<QPushButton*>())
      if (QString(b->text()).remove(u'&') == caption) return b;  // without its access key
    ADD_FAILURE() << "the editor has no button " << caption.toStdString();
    return nullptr;
  }
  static void Click(QDialog& w, const QString& caption) {
    if (QPushButton* b = ButtonIn(w, caption)) QTest::mouseClick(b, Qt::LeftButton);
  }
  // Replaces the text of a field as a user does: select all, type.
  static void TypeInto(QWidget* field, const QString& text) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
      QTest::keyClick(field, Qt::Key_Delete);
    else
      QTest::keyClicks(field, text);
  }
  static QStringList ListTexts(QDialog& w) {
    QStringList texts;
    auto* list = In<QListWidget>(w, "TypeList");
    for (int i = 0; list && i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
  }
  static QString ShownName(QDialog& w) { return In<QLineEdit>(w, "TypeName")->text(); }
  static QString InfoText(QDialog& w) { return In<QLabel>(w, "TypeImageInfo")->text(); }
};
