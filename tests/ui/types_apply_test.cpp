// The device-type editor's effects beyond its window: changed types carried over to their devices
// at the close, front images taken in (or refused), and the library file written.
#include "TestFiles.h"
#include "TypesFixture.h"
#include "uTypes.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSpinBox>

namespace {
// The library file as python reads it: one "name|kind|ports|image entry|image bytes" line per type.
QString LibraryByPython(const QString& file) {
  // A reader independent of the program's own code checks the file. testzip gives None when all
  // checksums match, and z.read raises an error if a named image entry is missing. A type without
  // an image ends in "||0": no entry and no bytes. Trimming drops the last line break, so a
  // library of one type compares as a single line.
  return RunPython(QStringLiteral("import json, sys, zipfile\n"
                                  "z = zipfile.ZipFile(sys.argv[1])\n"
                                  "assert z.testzip() is None\n"
                                  "doc = json.loads(z.read('types.json').decode('utf-8'))\n"
                                  "for t in doc['types']:\n"
                                  "    image = t.get('image', '')\n"
                                  "    size = len(z.read(image)) if image else 0\n"
                                  "    print('%s|%d|%d|%s|%d' % (t['name'], t['kind'], t['ports'], image, size))\n"),
                   {file})
      .trimmed();
}

// A free function, since the cases' lambdas below run outside any fixture; it therefore names the
// fixture's static helpers in full.
void SetPorts(QDialog& w, const char* count) {
  TypesEditorTest::TypeInto(TypesEditorTest::In<QSpinBox>(w, "TypePorts"), QString::fromLatin1(count));
}
}  // namespace

// ---- Kind and port count carried over ---------------------------------------------------------

struct TypesCarryCase {
  const char* Name;
  // Runs while the editor is open; the devices are compared after it has closed.
  std::function<void(QDialog&)> Edit;
  TPanelKind Kind;
  int FreePorts;      // afterwards: the device without used ports
  int LabelledPorts;  // afterwards: the device with a label on port 1
  QString Message;    // empty: none
};

// Each case starts from two devices of one type with 24 ports, alike but for one label, so a
// difference between them afterwards comes from the used port.
class TypesCarryTest : public TypesEditorTest, public ::testing::WithParamInterface<TypesCarryCase> {};

TEST_P(TypesCarryTest, DevicesTakeTheTypeButKeepUsedPorts) {
  const TypesCarryCase& c = GetParam();
  Open();
  TDeviceType* t = AddLibraryType(QStringLiteral("Kupfer 24"));
  TPatchPanel* free = AddTypedPanel(Node("Rack A1"), t, QStringLiteral("Frei"));
  TPatchPanel* labelled = AddTypedPanel(Node("Rack A1"), t, QStringLiteral("Beschriftet"));
  // One caption is enough to make the port count as used.
  labelled->Ports()[0]->SetCaption(QStringLiteral("A-01"));
  // Leaves the site saved, so that the unsaved mark checked below comes from the carrying over.
  SettleAndSave();
  Window->SelectNode(free);

  RunEditor([&](QDialog& w) {
    c.Edit(w);
    // Queued before the close, because the devices are changed, and the message shown, as the
    // editor closes.
    if (!c.Message.isEmpty()) Dialogs.ExpectMessage(c.Message);
    Click(w, QStringLiteral("Schließen"));
  });

  for (TPatchPanel* p : {free, labelled}) {
    // The kind is taken over by both devices, also by the one that keeps its port count.
    EXPECT_EQ(p->Kind, c.Kind) << p->Name.toStdString();
    EXPECT_EQ(p->TypeId, t->Id);
  }
  EXPECT_EQ(free->PortCount(), c.FreePorts);
  EXPECT_EQ(labelled->PortCount(), c.LabelledPorts);
  EXPECT_EQ(labelled->Ports()[0]->Caption(), QStringLiteral("A-01"));
  // The window shows it: tree texts renewed, site unsaved, the device still shown.
  EXPECT_TRUE(Site()->Modified);
  EXPECT_TRUE(Window->windowTitle().endsWith(" *"));
  EXPECT_EQ(Window->Current(), free);
  // A tree text left from before the change would differ from what the device now says of itself.
  EXPECT_EQ(TreeTextOf(free), free->DisplayText());
  EXPECT_EQ(TreeTextOf(labelled), labelled->DisplayText());
  // The file holds the type's own count: after "FewerPorts" it says 16, while the labelled device
  // still has 24.
  EXPECT_EQ(LibraryByPython(Window->Workspace().TypesFile()),
            QStringLiteral("Kupfer 24|%1|%2||0").arg(int(c.Kind)).arg(t->PortCount));
}

// With 16 ports the free device shrinks, but the labelled one stays at 24 as a whole, although its
// label is on port 1 and just ports 17 to 24 would go. With 48 both grow, as no used port is lost,
// and no message comes. A blank plate changes the kind and leaves both at 24 ports; its index
// works because the combo box lists the kinds in the order of the enum's values.
INSTANTIATE_TEST_SUITE_P(
    Changes, TypesCarryTest,
    ::testing::Values(
        TypesCarryCase{"FewerPorts", [](QDialog& w) { SetPorts(w, "16"); }, pkCopper, 16, 24,
                       QStringLiteral("Bei 1 Gerät(en) wurde die Portanzahl nicht verringert, weil die betroffenen "
                                      "Ports belegt sind.")},
        TypesCarryCase{"MorePorts", [](QDialog& w) { SetPorts(w, "48"); }, pkCopper, 48, 48, QString()},
        TypesCarryCase{"BlankPlate",
                       [](QDialog& w) { TypesEditorTest::In<QComboBox>(w, "TypeKind")->setCurrentIndex(pkBlank); },
                       pkBlank, 24, 24, QString()}),
    CaseName());

// ---- Front images -----------------------------------------------------------------------------

TEST_F(TypesEditorTest, LargeJpegFrontIsStoredAsShrunkPngAndCanBeRemoved) {
  Open();
  TDeviceType* t = AddLibraryType(QStringLiteral("Switch 48"), pkSwitch, 48);
  SettleAndSave();
  const QString photo = QDir(Home()).filePath("front.jpg");
  // Four times as wide as high and wider than the 3000 pixels kept: both sides shrink by 0.75,
  // from 4000 x 1000 to 3000 x 750.
  WriteBytes(photo, EncodedImage(4000, 1000, 0xFF406080, "JPEG"));
  RunEditor([&](QDialog& w) {
    Dialogs.ExpectOpenFile(photo, QStringLiteral("Frontbild für \"Switch 48\" laden"));
    Click(w, QStringLiteral("Bild laden…"));
    // The size shown is already that of the shrunk image, before the editor closes.
    EXPECT_EQ(InfoText(w),
              QStringLiteral("Bild: 3000 x 750 Pixel – wird auf 19\" x 1 HE skaliert "
                             "(Seitenverhältnis wird an die Frontmaße angepasst). Verwendet von 0 Gerät(en)."));
    Click(w, QStringLiteral("Schließen"));
  });
  // The extension and the bytes have to agree: a JPEG was loaded, a PNG is stored.
  EXPECT_EQ(t->ImageExt(), QStringLiteral(".png"));
  EXPECT_TRUE(t->ImageData().startsWith("\x89PNG"));
  EXPECT_EQ(QImage::fromData(t->ImageData()).size(), QSize(3000, 750));
  // The entry is named after the type's id, so a type's name, which may hold any character, does
  // not matter here.
  const QString entry = "types/" + t->Id + ".png";
  // Python reads as many bytes from the archive as the type holds in memory. The 2 is the number
  // of pkSwitch.
  EXPECT_EQ(LibraryByPython(Window->Workspace().TypesFile()),
            QStringLiteral("Switch 48|2|48|%1|%2").arg(entry).arg(t->ImageData().size()));

  // A second run of the editor, so the image is removed from a type that was already saved with
  // it.
  RunEditor([&](QDialog& w) {
    Click(w, QStringLiteral("Bild entfernen"));
    EXPECT_TRUE(InfoText(w).startsWith(QStringLiteral("Kein Bild – die Front wird gezeichnet.")));
    Click(w, QStringLiteral("Schließen"));
  });
  EXPECT_FALSE(t->HasImage());
  // The empty field and the 0 show that the file no longer names an image for the type.
  EXPECT_EQ(LibraryByPython(Window->Workspace().TypesFile()), QStringLiteral("Switch 48|2|48||0"));
}

struct TypesBadImageCase {
  const char* Name;
  // A function and not a finished path, because the cases are made outside the running test and
  // the home folder is passed in later.
  std::function<QString(const QString& folder)> Make;  // writes the file, returns its path
  QString Message;
};

class TypesBadImageTest : public TypesEditorTest, public ::testing::WithParamInterface<TypesBadImageCase> {};

TEST_P(TypesBadImageTest, IsRefusedWithItsMessageAndChangesNothing) {
  Open();
  TDeviceType* t = AddLibraryType(QStringLiteral("Kupfer 24"));
  // The type has a good image beforehand, so the test can tell "kept" from "removed" after the
  // refusal.
  const QByteArray image = EncodedImage(100, 10, 0xFF00FF00);
  t->SetImage(image, ".png");
  SettleAndSave();
  const QString file = GetParam().Make(Home());
  // EditDeviceTypes is called directly below, since its return value is checked as well; the
  // handler has to be queued before that call.
  Dialogs.ExpectModal([&](QDialog& w) {
    Dialogs.ExpectOpenFile(file);
    // Both answers are queued before the click, in the order in which the dialogs come: first the
    // file, then the refusal.
    Dialogs.ExpectMessage(GetParam().Message);
    Click(w, QStringLiteral("Bild laden…"));
    // The editor goes on after the refusal and still describes the old image of 100 x 10 pixels.
    EXPECT_TRUE(InfoText(w).startsWith(QStringLiteral("Bild: 100 x 10 Pixel")));
    Click(w, QStringLiteral("Schließen"));
  });
  // False stands for "nothing changed": a refused image must not count as an edit.
  EXPECT_FALSE(EditDeviceTypes(Window->Workspace(), Dialogs));
  EXPECT_EQ(t->ImageData(), image);
  // The library was not written before either, so a file here would mean that the close saved
  // without a change.
  EXPECT_FALSE(QFileInfo::exists(Window->Workspace().TypesFile()));
}

// Two of the messages end in a colon, so the reader's own reason after it is left open.
INSTANTIATE_TEST_SUITE_P(
    Files, TypesBadImageTest,
    ::testing::Values(TypesBadImageCase{"NotAnImage",
                                        [](const QString& folder) {
                                          const QString f = QDir(folder).filePath("front.png");
                                          WriteBytes(f, "kein Bild, nur Text");
                                          return f;
                                        },
                                        QStringLiteral("Das Bild konnte nicht gelesen werden: ")},
                      TypesBadImageCase{"EmptyFile",
                                        [](const QString& folder) {
                                          const QString f = QDir(folder).filePath("leer.jpg");
                                          // No bytes at all get a message different from that for
                                          // bytes that are no image.
                                          WriteBytes(f, QByteArray());
                                          return f;
                                        },
                                        QStringLiteral("Das Bild ist leer oder wird nicht unterstützt.")},
                      TypesBadImageCase{
                          "ClaimsHugeSize",
                          [](const QString& folder) {
                            // A PNG whose valid header claims 100000 × 100000 pixels.
                            const QString f = QDir(folder).filePath("riesig.png");
                            // The checksums are right, so the header is believable and the size
                            // alone is the trouble: 100000 x 100000 pixels of 4 bytes would take
                            // 40 billion bytes, while the data packs just 1000 zeros. The
                            // backslashes are doubled so that Python, not C++, turns them into the
                            // PNG signature.
                            RunPython(
                                QStringLiteral("import struct, sys, zlib\n"
                                               "def chunk(kind, data):\n"
                                               "    return struct.pack('>I', len(data)) + kind + data + "
                                               "struct.pack('>I', zlib.crc32(kind + data))\n"
                                               "ihdr = struct.pack('>IIBBBBB', 100000, 100000, 8, 6, 0, 0, 0)\n"
                                               "idat = zlib.compress(bytes(1000))\n"
                                               "open(sys.argv[1], 'wb').write(b'\\x89PNG\\r\\n\\x1a\\n' + "
                                               "chunk(b'IHDR', ihdr) + chunk(b'IDAT', idat) + chunk(b'IEND', b''))\n"),
                                {f});
                            return f;
                          },
                          QStringLiteral("Das Bild konnte nicht gelesen werden: ")},
                      TypesBadImageCase{"Unreadable",
                                        [](const QString& folder) {
                                          // A folder cannot be read as a file; the general error display shows it.
                                          const QString f = QDir(folder).filePath("ordner.png");
                                          // A folder fails to open as a file for every user,
                                          // whereas removed read permissions would not stop root.
                                          QDir().mkpath(f);
                                          return f;
                                        },
                                        QStringLiteral("Die Datei \"ordner.png\" konnte nicht gelesen werden")}),
    CaseName());
