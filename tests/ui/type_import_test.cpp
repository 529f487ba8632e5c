// "Importieren…" in the device-type editor: definition files chosen by the user, the preview with
// a row per file ("neu", "vorhanden", "abgelehnt" and why), and the ticked ones in the library.
#include "TypesFixture.h"

#include "TestFiles.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QTreeWidget>

namespace {

// Runs an import from the editor's menu to the library file, with real definition files written to
// the test's home folder. The answers are queued in Dialogs before each click, because the editor,
// the file dialog and the preview are nested in one another. What the preview shows is collected
// inside its handler and compared after the editor has closed.
class TypeImportTest : public TypesEditorTest {
 protected:
  void SetUp() override {
    TypesEditorTest::SetUp();
    Open();
  }
  QString Definition(const QString& name, const QByteArray& yaml) const {
    const QString path = QDir(Home()).filePath(name);
    WriteBytes(path, yaml);
    return path;
  }
  // Opens the import of files from the editor's "Importieren…" menu.
  static void ImportFiles(QDialog& editor) {
    // Triggers the action without opening the menu, so no popup has to be handled. The entry is
    // taken by its place: "Dateien…" has to stay the first.
    auto* button = editor.findChild<QPushButton*>("ImportTypes");
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->menu(), nullptr);
    button->menu()->actions().front()->trigger();  // "Dateien…"
  }
};

// Has 49 interfaces, but the preview has to show 48: the last one is marked mgmt_only and does not
// count as a port.
const QByteArray Switch48 =
    "manufacturer: Beispielwerk\nmodel: BW-48\nslug: beispielwerk-bw-48\nu_height: 1\n"
    "interfaces:\n" +
    [] {
      QByteArray ports;
      for (int i = 1; i <= 48; ++i) ports += "  - name: Gi1/0/" + QByteArray::number(i) + "\n    type: 1000base-t\n";
      return ports;
    }() +
    "  - name: Mgmt0\n    type: 1000base-t\n    mgmt_only: true\n";
// The port names are quoted so that YAML reads them as text and not as numbers.
const QByteArray Panel24 =
    "manufacturer: Beispielwerk\nmodel: PP-24\nslug: beispielwerk-pp-24\nu_height: 1\n"
    "front-ports:\n" +
    [] {
      QByteArray ports;
      for (int i = 1; i <= 24; ++i) ports += "  - name: '" + QByteArray::number(i) + "'\n    type: 8p8c\n";
      return ports;
    }();
// Has no ports of any kind, which gets it refused although the YAML is well formed.
const QByteArray Shelf = "manufacturer: Beispielwerk\nmodel: Fach\nslug: beispielwerk-fach\nu_height: 0\n";

TEST_F(TypeImportTest, ThePreviewNamesEachFileAndTheTickedOnesJoinTheLibrary) {
  // Same name and manufacturer as in Panel24, which makes that file's row "vorhanden".
  AddLibraryType("PP-24")->Manufacturer = "Beispielwerk";  // already there
  // The rows are expected in this order. The last file opens a brace and a bracket and closes
  // neither, so it is no valid YAML.
  const QStringList files = {Definition("bw-48.yaml", Switch48), Definition("pp-24.yaml", Panel24),
                             Definition("fach.yaml", Shelf), Definition("kaputt.yaml", "{ das: [ist kein")};
  QStringList rows;
  QString summary;
  RunEditor([&](QDialog& editor) {
    Dialogs.ExpectOpenFiles(files, "Gerätetyp-Definitionen (YAML) importieren");
    Dialogs.ExpectModal([&](QDialog& preview) {
      summary = preview.findChild<QLabel*>("TypeImportSummary")->text();
      auto* tree = preview.findChild<QTreeWidget*>("TypeImportRows");
      for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = tree->topLevelItem(i);
        // The text of column 6 is cut at its first colon, so the test fixes the verdict but not
        // the explanation after it.
        rows << QStringList({row->text(0), row->text(2), row->text(3), row->text(5),
                             row->checkState(0) == Qt::Checked ? "☑" : "☐", row->text(6).section(':', 0, 0)})
                    .join(" | ");
      }
      // The ticks stay as the preview set them: BW-48 is ticked, the type already there is not.
      Click(preview, "Importieren");
    });
    ImportFiles(editor);
    // Looked at before the close: the open editor has to list the imported type at once.
    EXPECT_TRUE(ListTexts(editor).join('\n').contains("BW-48")) << ListTexts(editor).join('\n').toStdString();
    Click(editor, QStringLiteral("Schließen"));  // saves the library with the imported types
  });
  EXPECT_TRUE(summary.startsWith("4 Definition(en): 1 neu, 1 vorhanden, 2 abgelehnt.")) << summary.toStdString();
  ASSERT_EQ(rows.size(), 4);
  EXPECT_EQ(rows[0], "bw-48.yaml | BW-48 | Switch | 48 | ☑ | neu");
  EXPECT_EQ(rows[1], "pp-24.yaml | PP-24 | Patchpanel Kupfer (RJ45) | 24 | ☐ | vorhanden – Haken");
  EXPECT_TRUE(rows[2].startsWith("fach.yaml |  |  |  | ☐ | abgelehnt")) << rows[2].toStdString();
  EXPECT_TRUE(rows[3].startsWith("kaputt.yaml |  |  |  | ☐ | abgelehnt")) << rows[3].toStdString();
  // Counted, not just searched for, so that a type imported twice fails too.
  int switches = 0;
  for (const auto& t : TypeLibrary().Items())
    switches += t->Name == "BW-48" && t->Kind == pkSwitch && t->PortCount == 48;
  EXPECT_EQ(switches, 1);
  EXPECT_FALSE(TypeLibrary().Modified);  // saved as the editor closed
  // "PK" starts every zip archive with entries, so the library was really written.
  EXPECT_TRUE(ReadBytes(Window->Workspace().TypesFile()).startsWith("PK"));
}

}  // namespace
