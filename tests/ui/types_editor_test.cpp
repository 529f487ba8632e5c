// The device-type editor's list and fields: opening it, new, duplicate, delete, names, the
// information line and the preview.
#include "TestFiles.h"
#include "TypesFixture.h"
#include "uDraw.h"
#include "uTypes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QSpinBox>

namespace {
// The right-most column of the image that differs from its top-right corner in the row y.
int RightmostDrawn(const QImage& image, int y) {
  // The corner pixel serves as the background colour, so the result has a meaning as long as
  // nothing is drawn in that corner.
  const QRgb back = image.pixel(image.width() - 1, 0);
  // Going from right to left, the first pixel that differs is the right-most one. With a drawing
  // in columns 4 to 295 the result is 295.
  for (int x = image.width() - 1; x >= 0; --x)
    if (image.pixel(x, y) != back) return x;
  // A row of background alone gives -1, which is no valid column.
  return -1;
}
}  // namespace

// ---- Every way in opens the editor ------------------------------------------------------------

struct TypesOpenCase {
  const char* Name;
  // Runs one command of the main window. The test registers its dialog handler before it calls
  // this, because the dialog is answered while the command runs.
  std::function<void(TMainForm&)> Open;
};

class TypesOpenTest : public TypesEditorTest, public ::testing::WithParamInterface<TypesOpenCase> {};

// The state is saved first and the dialog is closed by its button without an edit. Afterwards the
// types file, the number of modified sites and the selected node must be as they were.
TEST_P(TypesOpenTest, ShowsTheEditorAndChangesNothingWhenClosedAtOnce) {
  Open();
  AddLibraryType(QStringLiteral("Kupfer 24"));
  // The last checks expect no types file and no modified site, so this step has to leave the
  // workspace in that state before the editor opens.
  SettleAndSave();
  Window->SelectNode(Node("PP-A1-01"));
  const QString typesFile = Window->Workspace().TypesFile();
  // Set inside the dialog handler. Without it a command that opens nothing would pass, as the
  // checks at the end hold for an untouched workspace too.
  bool shown = false;
  Dialogs.ExpectModal(
      [&](QDialog& w) {
        shown = w.isVisible();
        EXPECT_EQ(ShownName(w), QStringLiteral("Kupfer 24"));
        Click(w, QStringLiteral("Schließen"));
      },
      QStringLiteral("Gerätetypen"));
  GetParam().Open(*Window);
  QApplication::processEvents();
  EXPECT_TRUE(shown);
  EXPECT_FALSE(QFileInfo::exists(typesFile)) << "nothing changed, so nothing is written";
  EXPECT_EQ(Window->Workspace().ModifiedCount(), 0);
  EXPECT_EQ(Window->Current(), Node("PP-A1-01"));
}

INSTANTIATE_TEST_SUITE_P(
    Commands, TypesOpenTest,
    ::testing::Values(TypesOpenCase{"ToolBar",
                                    [](TMainForm& w) {
                                      // The button is found by its exact caption, ellipsis
                                      // included. If no caption matches, nothing is clicked and
                                      // shown stays false.
                                      for (QPushButton* b :
                                           w.findChild<QWidget*>("ToolBar")->findChildren<QPushButton*>())
                                        if (b->text() == QStringLiteral("Gerätetypen…"))
                                          QTest::mouseClick(b, Qt::LeftButton);
                                    }},
                      TypesOpenCase{"Menu",
                                    [](TMainForm& w) {
                                      // An action's text keeps the ampersand that marks the access
                                      // key, so the caption compared here differs from that of the
                                      // buttons.
                                      for (QAction* a : w.menuBar()->findChildren<QAction*>())
                                        if (a->text() == QStringLiteral("&Gerätetypen…")) a->trigger();
                                    }},
                      TypesOpenCase{"PanelEditor",
                                    [](TMainForm& w) {
                                      // This button sits among the rows of a device, so this case
                                      // depends on PP-A1-01 having been selected by the test.
                                      for (QPushButton* b :
                                           w.findChild<QWidget*>("Editor")->findChildren<QPushButton*>())
                                        if (b->text() == QStringLiteral("Gerätetypen…"))
                                          QTest::mouseClick(b, Qt::LeftButton);
                                    }}),
    CaseName());

// Calls EditDeviceTypes() directly instead of through a command, because its return value is what
// tells the caller whether anything changed. Escape covers the way out that uses no button.
TEST_F(TypesEditorTest, ClosingWithoutChangeReturnsFalseAndWritesNothing) {
  Open();
  AddLibraryType(QStringLiteral("Kupfer 24"));
  SettleAndSave();
  Dialogs.ExpectModal([](QDialog& w) { QTest::keyClick(&w, Qt::Key_Escape); });
  EXPECT_FALSE(EditDeviceTypes(Window->Workspace(), Dialogs));
  EXPECT_FALSE(QFileInfo::exists(Window->Workspace().TypesFile()));
}

// ---- New, duplicate, names ----------------------------------------------------------------------

TEST_F(TypesEditorTest, NewTypeIsAppendedWithItsNameSelectedForTyping) {
  Open();
  AddLibraryType(QStringLiteral("Zeta"));
  SettleAndSave();
  RunEditor([&](QDialog& w) {
    Click(w, QStringLiteral("Neu"));
    EXPECT_EQ(ListTexts(w).size(), 2);
    // An entry is the name, two blanks and the measures in brackets. These are the values a new
    // type starts with.
    EXPECT_TRUE(ListTexts(w).last().startsWith(QStringLiteral("Neuer Gerätetyp  (19\", 1 HE, 24 Ports)")));
    auto* name = In<QLineEdit>(w, "TypeName");
    EXPECT_EQ(name->selectedText(), QStringLiteral("Neuer Gerätetyp"));
    // No text is cleared first: the keys replace the selected name. Without the selection, the
    // typed text would be joined to the suggested name.
    QTest::keyClicks(name, QStringLiteral("Alpha 8"));
    EXPECT_EQ(ListTexts(w).last(), QStringLiteral("Alpha 8  (19\", 1 HE, 24 Ports)")) << "renewed, not re-sorted";
    Click(w, QStringLiteral("Schließen"));
  });
  // An assertion rather than an expectation, since the next line reads the first item.
  ASSERT_EQ(TypeLibrary().Items().size(), 2u);
  EXPECT_EQ(TypeLibrary().Items()[0]->Name, QStringLiteral("Alpha 8")) << "sorted at the close";
  EXPECT_TRUE(QFileInfo::exists(Window->Workspace().TypesFile()));
}

TEST_F(TypesEditorTest, DuplicateGetsItsOwnIdAndImageAndTheListIsSorted) {
  Open();
  // The pointer is used again after the editor has sorted the list, so the test relies on the
  // library holding its types by pointer and not by value.
  TDeviceType* original = AddLibraryType(QStringLiteral("Switch 24"), pkSwitch);
  original->SetImage(EncodedImage(200, 20, 0xFF2050A0), ".png");
  // This name sorts behind "Switch 24 (Kopie)", since a bracket comes before a letter. A copy that
  // was merely appended would stand in row 2 and not in row 1.
  AddLibraryType(QStringLiteral("Switch 24 X"), pkSwitch);
  SettleAndSave();
  RunEditor([&](QDialog& w) {
    Click(w, QStringLiteral("Duplizieren"));
    EXPECT_EQ(ShownName(w), QStringLiteral("Switch 24 (Kopie)"));
    const QStringList texts = ListTexts(w);
    ASSERT_EQ(texts.size(), 3);
    EXPECT_TRUE(texts[1].startsWith(QStringLiteral("Switch 24 (Kopie)  "))) << texts.join(" | ").toStdString();
    EXPECT_EQ(In<QListWidget>(w, "TypeList")->currentRow(), 1);
    // The size is that of the original's image, so the copy has its picture while the editor is
    // still open.
    EXPECT_TRUE(InfoText(w).startsWith(QStringLiteral("Bild: 200 x 20 Pixel")));
    Click(w, QStringLiteral("Schließen"));
  });
  const TDeviceType* copy = TypeLibrary().Items()[1].get();
  EXPECT_EQ(copy->Name, QStringLiteral("Switch 24 (Kopie)"));
  EXPECT_NE(copy->Id, original->Id);
  EXPECT_EQ(copy->ImageData(), original->ImageData());
  EXPECT_EQ(copy->Kind, pkSwitch);
}

TEST_F(TypesEditorTest, EmptyNameBlocksClosingAndSelectsThatType) {
  Open();
  AddLibraryType(QStringLiteral("Alpha"));
  AddLibraryType(QStringLiteral("Beta"));
  SettleAndSave();
  RunEditor([&](QDialog& w) {
    auto* list = In<QListWidget>(w, "TypeList");
    // The second type loses its name and the first is selected again, so that closing has to find
    // the nameless one and go back to it.
    list->setCurrentRow(1);
    TypeInto(In<QLineEdit>(w, "TypeName"), QStringLiteral("   "));
    list->setCurrentRow(0);
    // Each refused attempt to close shows its own message, so each needs its own expectation,
    // registered before the click.
    Dialogs.ExpectMessage(QStringLiteral("Bitte allen Gerätetypen einen Namen geben."));
    Click(w, QStringLiteral("Schließen"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(list->currentRow(), 1);
    // Three blanks count as no name: they were trimmed, and the field is empty when the type is
    // shown again.
    EXPECT_EQ(ShownName(w), QString());
    Dialogs.ExpectMessage(QStringLiteral("Bitte allen Gerätetypen einen Namen geben."));
    w.close();  // the close box asks the same
    EXPECT_TRUE(w.isVisible());
    TypeInto(In<QLineEdit>(w, "TypeName"), QStringLiteral(" Gamma "));
    Click(w, QStringLiteral("Schließen"));
  });
  EXPECT_EQ(TypeLibrary().Items()[1]->Name, QStringLiteral("Gamma")) << "stored trimmed";
}

// ---- Delete -------------------------------------------------------------------------------------

struct TypesDeleteCase {
  const char* Name;
  // The answer given to the question. The expectations below are written in terms of it, so one
  // body covers both outcomes.
  bool Yes;
};

class TypesDeleteTest : public TypesEditorTest, public ::testing::WithParamInterface<TypesDeleteCase> {};

TEST_P(TypesDeleteTest, AsksWithTheCountOfDevices) {
  const bool yes = GetParam().Yes;
  Open();
  // Sorts before "Kupfer 24", which puts the used type in row 1. Its 12 fibre ports differ from
  // the 24 copper ones, so a device that took over the remaining type would be noticed.
  AddLibraryType(QStringLiteral("Alpha"), pkFiber, 12);
  TDeviceType* used = AddLibraryType(QStringLiteral("Kupfer 24"));
  std::vector<TPatchPanel*> users;
  for (const char* name : {"T1", "T2", "T3"}) users.push_back(AddTypedPanel(Node("Rack A1"), used, name));
  // A target on one port shows later that the contents of the ports survive, not just their
  // number.
  users[0]->Ports()[0]->SetTarget(QStringLiteral("Dose 1"));
  SettleAndSave();
  // Copied now, because the type object no longer exists after a confirmed deletion and must not
  // be read through the pointer.
  const QString usedId = used->Id;

  RunEditor([&](QDialog& w) {
    In<QListWidget>(w, "TypeList")->setCurrentRow(1);
    Dialogs.ExpectConfirm(yes, QStringLiteral("Gerätetyp \"Kupfer 24\" löschen?\r\n3 Gerät(e) verwenden diesen Typ."));
    Click(w, QStringLiteral("Löschen"));
    EXPECT_EQ(ShownName(w), yes ? QStringLiteral("Alpha") : QStringLiteral("Kupfer 24"));
    EXPECT_EQ(ListTexts(w).size(), yes ? 1 : 2);
    Click(w, QStringLiteral("Schließen"));
  });
  EXPECT_EQ(TypeLibrary().Find(usedId) != nullptr, !yes);
  for (TPatchPanel* p : users) {
    // Deleting the type clears the reference in the devices that used it. Ports and kind are the
    // devices' own and stay.
    EXPECT_EQ(p->TypeId.isEmpty(), yes);
    EXPECT_EQ(p->PortCount(), 24) << "the devices keep their ports";
    EXPECT_EQ(p->Kind, pkCopper);
  }
  EXPECT_EQ(users[0]->Ports()[0]->Target(), QStringLiteral("Dose 1"));
  // The cleared reference is a change to the site. After a "no" nothing was touched, and the site
  // still counts as saved.
  EXPECT_EQ(Site()->Modified, yes);
  EXPECT_EQ(Window->windowTitle().endsWith(" *"), yes);
}

INSTANTIATE_TEST_SUITE_P(Answers, TypesDeleteTest,
                         ::testing::Values(TypesDeleteCase{"Yes", true}, TypesDeleteCase{"No", false}), CaseName());

// Empties the list, checks the state without a selected type, then adds a type to see that the
// fields come back to life.
TEST_F(TypesEditorTest, DeletingTheLastTypeLeavesDisabledFieldsAndTheNewHint) {
  Open();
  AddLibraryType(QStringLiteral("Einziger"));
  SettleAndSave();
  RunEditor([&](QDialog& w) {
    Dialogs.ExpectConfirm(true, QStringLiteral("Gerätetyp \"Einziger\" löschen?"));
    Click(w, QStringLiteral("Löschen"));
    EXPECT_TRUE(ListTexts(w).isEmpty());
    for (const char* field : {"TypeName", "TypeMaker", "TypeNotes"}) {
      EXPECT_FALSE(In<QLineEdit>(w, field)->isEnabled()) << field;
      EXPECT_TRUE(In<QLineEdit>(w, field)->text().isEmpty()) << field;
    }
    for (const char* field : {"TypeKind", "TypeWidth", "TypeHeight", "TypePorts", "TypeEars", "TypePreview"})
      EXPECT_FALSE(In<QWidget>(w, field)->isEnabled()) << field;
    EXPECT_FALSE(ButtonIn(w, QStringLiteral("Bild laden…"))->isEnabled());
    // The label stays enabled while the fields are not, as it carries the hint on how to go on.
    EXPECT_TRUE(In<QLabel>(w, "TypeImageInfo")->isEnabled());
    EXPECT_EQ(InfoText(w), QStringLiteral("Noch keine Gerätetypen vorhanden – mit \"Neu\" anlegen."));
    Click(w, QStringLiteral("Duplizieren"));  // nothing to copy: no dialog, no type
    EXPECT_TRUE(ListTexts(w).isEmpty());
    Click(w, QStringLiteral("Neu"));
    EXPECT_TRUE(In<QLineEdit>(w, "TypeName")->isEnabled());
    Click(w, QStringLiteral("Schließen"));
  });
  ASSERT_EQ(TypeLibrary().Items().size(), 1u);
  EXPECT_EQ(TypeLibrary().Items()[0]->Name, QStringLiteral("Neuer Gerätetyp"));
}

// ---- Fields, information line and preview ---------------------------------------------------------

TEST_F(TypesEditorTest, FieldsWriteIntoTheTypeAndTheInfoCountsItsDevices) {
  Open();
  TDeviceType* t = AddLibraryType(QStringLiteral("Kupfer 24"));
  AddTypedPanel(Node("Rack A1"), t, QStringLiteral("T1"));
  AddTypedPanel(Node("Rack A1"), t, QStringLiteral("T2"));
  SettleAndSave();
  RunEditor([&](QDialog& w) {
    EXPECT_EQ(InfoText(w), QStringLiteral("Kein Bild – die Front wird gezeichnet. Verwendet von 2 Gerät(en)."));
    // The blanks around the text are there on purpose: unlike the name, the maker is not trimmed.
    TypeInto(In<QLineEdit>(w, "TypeMaker"), QStringLiteral(" ACME PP-24 "));
    TypeInto(In<QLineEdit>(w, "TypeNotes"), QStringLiteral("geschirmt"));
    // The enum value is used as the index, so the entries of the box must stand in the order of
    // the enum.
    In<QComboBox>(w, "TypeWidth")->setCurrentIndex(rw10);
    TypeInto(In<QSpinBox>(w, "TypeHeight"), QStringLiteral("2"));
    In<QCheckBox>(w, "TypeEars")->setChecked(false);
    // The entry follows the fields while the dialog is open: 19 inches became 10, and one unit
    // became two.
    EXPECT_EQ(ListTexts(w).first(), QStringLiteral("Kupfer 24  (10\", 2 HE, 24 Ports)"));
    Click(w, QStringLiteral("Schließen"));
  });
  EXPECT_EQ(t->Manufacturer, QStringLiteral(" ACME PP-24 ")) << "kept as typed";
  EXPECT_EQ(t->Notes, QStringLiteral("geschirmt"));
  EXPECT_EQ(t->Width, rw10);
  EXPECT_EQ(t->HeightHE, 2);
  EXPECT_FALSE(t->ImageWithEars);
}

// Measures the right edge of both fronts in grabbed images of the preview and compares the two by
// the ratio of their real widths.
TEST_F(TypesEditorTest, TenInchPreviewIsDrawnAtTheScaleOfNineteenInch) {
  Open();
  TDeviceType* wide = AddLibraryType(QStringLiteral("A 19 Zoll"));
  TDeviceType* narrow = AddLibraryType(QStringLiteral("B 10 Zoll"));
  narrow->Width = rw10;
  SettleAndSave();
  RunEditor([&](QDialog& w) {
    auto* preview = In<QWidget>(w, "TypePreview");
    auto* list = In<QListWidget>(w, "TypeList");
    int right[2] = {};
    for (int row : {0, 1}) {
      list->setCurrentRow(row);
      const QImage image = preview->grab().toImage();
      // The front is centred in the top 260 pixels of the box (less when the box is lower).
      const int y = 4 + std::min(preview->height() - 8, 260) / 2;
      right[row] = RightmostDrawn(image, y);
    }
    // 254 and 482.6 are 10 and 19 inches in millimetres, and the front starts at column 4. If the
    // wide one ends at 295 it is 292 pixels wide, the narrow one 153.7, which ends near 156.7.
    const double expected = 4 + (right[0] - 4 + 1) * 254 / 482.6 - 1;
    // Four pixels stay free on the right, so the last drawn column of a preview 300 wide is 295.
    EXPECT_NEAR(right[0], preview->width() - 5, 2) << "the 19-inch front fills the width";
    // If each front were scaled to fill the box, the narrow one would end where the wide one does.
    EXPECT_NEAR(right[1], expected, 3);
    Click(w, QStringLiteral("Schließen"));
  });
  EXPECT_EQ(wide->Width, rw19);
}
