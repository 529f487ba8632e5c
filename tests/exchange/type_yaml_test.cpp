// Device types read from YAML definitions: the kind, height and ports each definition maps to, the
// reasons definitions are refused, hostile files, the front picture beside the definitions and the
// files of a folder.
#include "CaseName.h"
#include "TestFiles.h"
#include "TypeYaml.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>

namespace {

// count entries of a port list, named "<prefix>N"; extra is added to each entry.
QByteArray Ports(int count, const QByteArray& prefix, const QByteArray& type, const QByteArray& extra = {}) {
  QByteArray text;
  for (int i = 1; i <= count; ++i) {
    // With an empty prefix the name is a bare number such as 1, so those cases also show that an
    // unquoted YAML number is taken as a name.
    text += "  - name: " + prefix + QByteArray::number(i) + "\n    type: " + type + "\n";
    // extra is appended as it stands, so it must bring its own four blanks of indentation and its
    // line end, or the entry breaks apart.
    if (!extra.isEmpty()) text += extra;
  }
  return text;
}

// Gives the keys a definition needs and ends with a line end, so a case can append its port lists
// directly. The height is text rather than a number so that cases can also pass ".nan", a word or
// a map.
QByteArray Head(const QByteArray& model, const QByteArray& height) {
  return "manufacturer: Acme\nmodel: " + model + "\nslug: acme-" + model.toLower() + "\nu_height: " + height +
         "\nis_full_depth: false\n";
}

// Ports and HeightHE are the values after counting and rounding, which can differ from the number
// of entries and the height written in Yaml.
struct TMapCase {
  const char* Name;
  QByteArray Yaml;
  TPanelKind Kind;
  int Ports;
  int HeightHE;
};

class YamlTypeMapTest : public ::testing::TestWithParam<TMapCase> {};

TEST_P(YamlTypeMapTest, GivesTheKindHeightAndPorts) {
  const TYamlType read = ReadYamlTypeText(GetParam().Yaml, "/defs/Acme/typ.yaml");
  // Type is empty after a refusal, so the test must stop here before reading through it; the
  // refusal is printed as the reason.
  ASSERT_TRUE(read.Type) << read.Refusal.toStdString();
  EXPECT_TRUE(read.Refusal.isEmpty());
  EXPECT_EQ(read.File, "/defs/Acme/typ.yaml");
  EXPECT_EQ(read.Type->Kind, GetParam().Kind);
  EXPECT_EQ(read.Type->PortCount, GetParam().Ports);
  EXPECT_EQ(read.Type->HeightHE, GetParam().HeightHE);
  EXPECT_EQ(read.Type->Width, rw19);
  EXPECT_EQ(read.Type->Manufacturer, "Acme");
  // No picture folder is passed in, so a type read from text alone must come without an image.
  EXPECT_FALSE(read.Type->HasImage());
}

// Ports that are management, virtual, lag or bridge are not counted: the first case lists 48 + 2 +
// 3 = 53 interfaces and gives 48 ports. Rear ports add nothing either, so 24 front and 24 rear
// ports make 24. Among front ports the majority decides the kind: 20 copper against 4 optical
// gives pkCopper, 3 against 9 gives pkFiber. Heights go up to the next whole unit, 0.5 to 1 and
// 1.5 to 2. A definition with no port that counts is still accepted, as pkOther with 0 ports.
INSTANTIATE_TEST_SUITE_P(
    Definitions, YamlTypeMapTest,
    ::testing::Values(
        TMapCase{"SwitchWithoutManagementAndVirtualInterfaces",
                 "---\n" + Head("SW-48", "1") + "interfaces:\n" + Ports(48, "ge-0/0/", "1000base-t") +
                     Ports(2, "mgmt", "1000base-t", "    mgmt_only: true\n") +
                     "  - name: vlan1\n    type: virtual\n  - name: ae0\n    type: lag\n"
                     "  - name: br0\n    type: bridge\n",
                 pkSwitch, 48, 1},
        TMapCase{"InterfacesMarkedNotManagementCount",
                 Head("SW-4", "1") + "interfaces:\n" + Ports(4, "xe", "10gbase-x-sfpp", "    mgmt_only: false\n"),
                 pkSwitch, 4, 1},
        TMapCase{"CopperPanelWithRearPorts",
                 Head("PP-24", "1") + "front-ports:\n" + Ports(24, "", "8p8c") + "rear-ports:\n" +
                     Ports(24, "", "8p8c", "    positions: 1\n"),
                 pkCopper, 24, 1},
        TMapCase{"FibrePanelOfLcPorts",
                 Head("LC-12", "1") + "front-ports:\n" + Ports(12, "", "lc") +
                     "rear-ports:\n  - name: MPO\n    type: mpo\n    positions: 12\n",
                 pkFiber, 12, 1},
        TMapCase{"FibrePanelOfPolishedPorts",
                 Head("SC-8", "1") + "front-ports:\n" + Ports(4, "a", "sc-upc") + Ports(4, "b", "lc-apc"), pkFiber, 8,
                 1},
        TMapCase{"MostRj45MakeACopperPanel",
                 Head("MIX-24", "1") + "front-ports:\n" + Ports(20, "cu", "8p8c") + Ports(4, "lc", "lc"), pkCopper, 24,
                 1},
        TMapCase{"MostOpticalMakeAFibrePanel",
                 Head("MIX-12", "1") + "front-ports:\n" + Ports(3, "cu", "8p8c") + Ports(9, "lc", "e2000"), pkFiber, 12,
                 1},
        TMapCase{"OtherFrontPortsMakeOther", Head("BNC-16", "1") + "front-ports:\n" + Ports(16, "", "bnc"), pkOther, 16,
                 1},
        TMapCase{"PortMappingsAreRead",
                 Head("PP-12", "1") + "front-ports:\n" + Ports(12, "", "8p6c") + "rear-ports:\n" +
                     Ports(12, "r", "8p8c") +
                     "port-mappings:\n  - front_port: \"1\"\n    rear_port: r1\n"
                     "    rear_port_position: 1\n  - front_port: \"2\"\n    rear_port: r2\n",
                 pkCopper, 12, 1},
        TMapCase{"OlderRearPortFieldsOnFrontPorts",
                 Head("LC-6", "1") + "front-ports:\n" +
                     Ports(6, "", "lc-upc", "    rear_port: MPO\n    rear_port_position: 1\n") +
                     "rear-ports:\n  - name: MPO\n    type: mpo\n    positions: 6\n",
                 pkFiber, 6, 1},
        TMapCase{"HalfAUnitTakesOne", Head("Shelf", "0.5"), pkOther, 0, 1},
        TMapCase{"HeightsAreRoundedUp", Head("Server", "1.5") + "front-ports:\n" + Ports(2, "", "8p8c"), pkCopper, 2,
                 2},
        TMapCase{"TheLargestHeight", Head("Chassis", "10"), pkOther, 0, 10},
        TMapCase{"OnlyManagementInterfacesMakeNoSwitch",
                 Head("PDU", "1") + "interfaces:\n" + Ports(1, "mgmt", "100base-tx", "    mgmt_only: yes\n"), pkOther,
                 0, 1},
        TMapCase{"NinetySixPortsAreTheMost", Head("PP-96", "2") + "front-ports:\n" + Ports(96, "", "8p8c"), pkCopper,
                 96, 2}),
    CaseName());

TEST(YamlTypeTest, TakesNameNotesAndTheEditorsDefaults) {
  // Leaves out slug and is_full_depth, which shows that a definition is accepted without them. The
  // manufacturer is double quoted and the model single quoted, and neither kind of quote may end
  // up in the value.
  const TYamlType read = ReadYamlTypeText(
      "manufacturer: \"Müller & Söhne\"\nmodel: 'Verteiler 24'\npart_number: MS-V24-A\nu_height: 2\n", "v.yaml");
  ASSERT_TRUE(read.Type) << read.Refusal.toStdString();
  EXPECT_EQ(read.Type->Manufacturer, "Müller & Söhne");
  EXPECT_EQ(read.Type->Name, "Verteiler 24");
  EXPECT_EQ(read.Type->Notes, "MS-V24-A");
  // The text has no key for this, so the value must come from the defaults of a new type.
  EXPECT_TRUE(read.Type->ImageWithEars);
  EXPECT_EQ(read.Type->HeightHE, 2);
}

// Refusal is the complete message, compared exactly. It opens with the file name without its
// folders, and entries of a list are numbered from 1, so a change of wording in the reader has to
// be repeated here.
struct TRefusalCase {
  const char* Name;
  QByteArray Yaml;
  const char* Refusal;
};

class YamlTypeRefusalTest : public ::testing::TestWithParam<TRefusalCase> {};

TEST_P(YamlTypeRefusalTest, IsRefusedWithItsReason) {
  // Timed because a reader that walked the nested aliases in full would still give the right
  // message, only far too late. The bound of five seconds is wide, so that a slow machine does not
  // fail the test.
  QElapsedTimer clock;
  clock.start();
  const TYamlType read = ReadYamlTypeText(GetParam().Yaml, "/defs/Acme/typ.yaml");
  EXPECT_FALSE(read.Type);
  // The path is reported for a refused definition too, so a caller can tell which file the reason
  // belongs to.
  EXPECT_EQ(read.File, "/defs/Acme/typ.yaml");
  EXPECT_EQ(read.Refusal.toStdString(), GetParam().Refusal);
  // Nested aliases must not be expanded: every refusal comes at once.
  EXPECT_LT(clock.elapsed(), 5000);
}

// Aliases nested nine deep, each level nine of the one below: 9^9 strings when expanded.
QByteArray Laughs(const QByteArray& rest) {
  // YAML wants an anchor before its aliases, so the levels are written from the lowest up and rest
  // comes last, where it can use *a9.
  QByteArray text = "a0: &a0 [\"lol\",\"lol\",\"lol\",\"lol\",\"lol\",\"lol\",\"lol\",\"lol\",\"lol\"]\n";
  for (int level = 1; level <= 9; ++level) {
    // Level 1 becomes a1: &a1 [*a0, *a0, ...] with nine aliases. Each level adds one short line to
    // the text but multiplies the expanded size by nine.
    const QByteArray below = "*a" + QByteArray::number(level - 1);
    QByteArray items;
    for (int i = 0; i < 9; ++i) items += (i ? ", " : "") + below;
    text += "a" + QByteArray::number(level) + ": &a" + QByteArray::number(level) + " [" + items + "]\n";
  }
  return text + rest;
}

// One entry named by an anchor and repeated as an alias: a list that costs little to write.
QByteArray AliasedEntries(int count) {
  // The anchor sits in rear-ports, which must stand before front-ports for the alias to be known.
  // The shared entry has both name and type, so it is valid in itself and the number of entries is
  // the reason left for a refusal.
  QByteArray text = Head("Alias", "1") + "rear-ports:\n  - &p {name: p, type: 8p8c}\nfront-ports: [";
  // Each further entry costs three bytes, so 20000 of them take about 60 KB. That stays far below
  // the file size limit, and the limit of 10000 entries has to catch the list.
  for (int i = 0; i < count; ++i) text += (i ? ",*p" : "*p");
  return text + "]\n";
}

INSTANTIATE_TEST_SUITE_P(
    Definitions, YamlTypeRefusalTest,
    ::testing::Values(
        TRefusalCase{"HeightZero", Head("Wall", "0") + "front-ports:\n" + Ports(12, "", "8p8c"),
                     "\"typ.yaml\": Abgelehnt: Höhe 0 HE (Wand- oder Fachgerät)"},
        TRefusalCase{"HeightZeroWritten0Point0", Head("Wall", "0.0"),
                     "\"typ.yaml\": Abgelehnt: Höhe 0 HE (Wand- oder Fachgerät)"},
        TRefusalCase{"NegativeHeight", Head("Neg", "-1.5"), "\"typ.yaml\": Abgelehnt: Höhe -1,5 HE"},
        TRefusalCase{"HeightAboveTheLimit", Head("Big", "10.5"), "\"typ.yaml\": Abgelehnt: Höhe 10,5 HE, höchstens 10"},
        TRefusalCase{"InfiniteHeight", Head("Inf", ".inf"), "\"typ.yaml\": Abgelehnt: Höhe inf HE, höchstens 10"},
        TRefusalCase{"HeightNotANumber", Head("NaN", ".nan"), "\"typ.yaml\": \"u_height\" ist keine Zahl"},
        TRefusalCase{"HeightAsWord", Head("Word", "hoch"), "\"typ.yaml\": \"u_height\" ist keine Zahl"},
        TRefusalCase{"HeightMissing", "manufacturer: Acme\nmodel: X\n", "\"typ.yaml\": Es fehlt \"u_height\""},
        TRefusalCase{"ModelMissing", "manufacturer: Acme\nu_height: 1\n", "\"typ.yaml\": Es fehlt \"model\""},
        TRefusalCase{"ModelNull", "manufacturer: Acme\nmodel: ~\nu_height: 1\n", "\"typ.yaml\": Es fehlt \"model\""},
        TRefusalCase{"ManufacturerMissing", "model: X\nu_height: 1\n", "\"typ.yaml\": Es fehlt \"manufacturer\""},
        TRefusalCase{"OneUnitPanelWith144Ports", Head("PP-144", "1") + "front-ports:\n" + Ports(144, "", "lc"),
                     "\"typ.yaml\": Abgelehnt: 144 Ports, höchstens 96"},
        TRefusalCase{"SwitchWith97Ports", Head("SW-97", "2") + "interfaces:\n" + Ports(97, "ge", "1000base-t"),
                     "\"typ.yaml\": Abgelehnt: 97 Ports, höchstens 96"},
        TRefusalCase{"ListWhereTextBelongs", "manufacturer: Acme\nmodel: [a, b]\nu_height: 1\n",
                     "\"typ.yaml\": \"model\" ist kein Text"},
        TRefusalCase{"MapWhereTheHeightBelongs", Head("M", "{a: 1}"), "\"typ.yaml\": \"u_height\" ist keine Zahl"},
        TRefusalCase{"TextWhereAListBelongs", Head("S", "1") + "interfaces: ge-0/0/1\n",
                     "\"typ.yaml\": \"interfaces\" ist keine Liste"},
        TRefusalCase{"MapWherePortMappingsBelong", Head("S", "1") + "port-mappings: {a: 1}\n",
                     "\"typ.yaml\": \"port-mappings\" ist keine Liste"},
        TRefusalCase{"EntryThatIsNoMap", Head("S", "1") + "front-ports:\n  - 8p8c\n",
                     "\"typ.yaml\": \"front-ports\", Eintrag 1: keine Zuordnung von Schlüsseln"},
        TRefusalCase{"EntryWithoutType", Head("S", "1") + "front-ports:\n" + Ports(2, "", "8p8c") + "  - name: 3\n",
                     "\"typ.yaml\": \"front-ports\", Eintrag 3: es fehlt \"type\""},
        TRefusalCase{"EntryWithoutName", Head("S", "1") + "rear-ports:\n  - type: 8p8c\n",
                     "\"typ.yaml\": \"rear-ports\", Eintrag 1: es fehlt \"name\""},
        TRefusalCase{"TypeAsMap", Head("S", "1") + "interfaces:\n  - name: a\n    type: {x: y}\n",
                     "\"typ.yaml\": \"interfaces\", Eintrag 1: \"type\" ist kein Text"},
        TRefusalCase{"ManagementNeitherTrueNorFalse",
                     Head("S", "1") + "interfaces:\n" + Ports(1, "ge", "1000base-t", "    mgmt_only: vielleicht\n"),
                     "\"typ.yaml\": \"interfaces\", Eintrag 1: \"mgmt_only\" ist weder true noch false"},
        TRefusalCase{"BillionLaughsAsTheModel", Laughs("manufacturer: Acme\nmodel: *a9\nu_height: 1\n"),
                     "\"typ.yaml\": \"model\" ist kein Text"},
        TRefusalCase{"BillionLaughsAsThePorts", Laughs(Head("Lol", "1") + "interfaces: *a9\nfront-ports: *a9\n"),
                     "\"typ.yaml\": \"interfaces\", Eintrag 1: keine Zuordnung von Schlüsseln"},
        TRefusalCase{"TooManyEntriesThroughAliases", AliasedEntries(20000),
                     "\"typ.yaml\": \"front-ports\" hat mehr als 10000 Einträge"},
        TRefusalCase{"TooBig", Head("Big", "1") + "notes: \"" + QByteArray(2 * 1024 * 1024, 'x') + "\"\n",
                     "\"typ.yaml\": Datei größer als 1 MB"},
        TRefusalCase{"NotUtf8", "manufacturer: M\xFCller\nmodel: X\nu_height: 1\n",
                     "\"typ.yaml\": Keine YAML-Datei: kein UTF-8-Text"},
        TRefusalCase{"BrokenYaml", "manufacturer: Acme\nmodel: [X\nu_height: 1\n",
                     "\"typ.yaml\": Keine YAML-Datei: Fehler in Zeile 3, Spalte 9"},
        TRefusalCase{"PlainText", "Dies ist ein Brief und keine Typdefinition.\n",
                     "\"typ.yaml\": Keine YAML-Datei: keine Typdefinition (Schlüssel wie \"model\" fehlen)"},
        TRefusalCase{"AList", "- manufacturer: Acme\n- model: X\n",
                     "\"typ.yaml\": Keine YAML-Datei: keine Typdefinition (Schlüssel wie \"model\" fehlen)"},
        TRefusalCase{"Binary", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
                     "\"typ.yaml\": Keine YAML-Datei: kein UTF-8-Text"},
        TRefusalCase{"Empty", "", "\"typ.yaml\": Keine YAML-Datei: die Datei ist leer"},
        TRefusalCase{"OnlyBlanks", " \n\t\n", "\"typ.yaml\": Keine YAML-Datei: die Datei ist leer"}),
    CaseName());

TEST(YamlTypeTest, EntriesWithTooManyKeysAreRefused) {
  QByteArray entry = "  - name: a\n    type: 8p8c\n";
  // The 100 keys have different names, so none can replace another. With name and type the entry
  // has 102 keys, above the limit of 64.
  for (int i = 0; i < 100; ++i) entry += "    k" + QByteArray::number(i) + ": v\n";
  const TYamlType read = ReadYamlTypeText(Head("Keys", "1") + "front-ports:\n" + entry, "k.yaml");
  EXPECT_FALSE(read.Type);
  EXPECT_EQ(read.Refusal.toStdString(), "\"k.yaml\": \"front-ports\", Eintrag 1: mehr als 64 Schlüssel");
}

// Definitions in files below a temporary folder, the front pictures in elevation-images there.
class YamlTypeFileTest : public ::testing::Test {
 protected:
  // Joins the names and creates nothing, so it also serves for files that are meant to be absent.
  QString Path(const QString& relative) const { return dir.path() + u'/' + relative; }
  QString Write(const QString& relative, const QByteArray& bytes) const {
    const QString path = Path(relative);
    // Makes the missing parent folders, so tests can write to nested paths without preparing them.
    // mkpath also succeeds when the folder is already there.
    QDir().mkpath(QFileInfo(path).path());
    WriteBytes(path, bytes);
    return path;
  }
  // Uses the manufacturer both as folder and as key, and the slug both as file name and as key.
  // Tests store the matching picture under the same two names: Acme and acme-sw go with
  // elevation-images/Acme/acme-sw.front.jpg.
  QString Definition(const QByteArray& manufacturer, const QByteArray& slug) const {
    return Write("device-types/" + manufacturer + "/" + slug + ".yaml",
                 "manufacturer: " + manufacturer + "\nmodel: Modell\nslug: \"" + slug +
                     "\"\nu_height: 1\nfront-ports:\n" + Ports(24, "", "8p8c"));
  }
  // googletest builds a new fixture for each test, so each starts with an empty folder, which is
  // removed again afterwards.
  QTemporaryDir dir;
};

TEST_F(YamlTypeFileTest, TakesTheFrontPictureBesideTheDefinitions) {
  const QByteArray png = EncodedImage(190, 18, 0xFF336699);
  Write("elevation-images/Acme/acme-pp-24.front.png", png);
  const QString file = Definition("Acme", "acme-pp-24");
  const TYamlType read = ReadYamlType(file, dir.path());
  ASSERT_TRUE(read.Type) << read.Refusal.toStdString();
  EXPECT_EQ(read.File, file);
  ASSERT_TRUE(read.Type->HasImage());
  // The bytes must equal those of the file, so the picture is kept as it was stored and not
  // encoded again.
  EXPECT_EQ(read.Type->ImageData(), png);
  // The extension keeps its dot, and the "front" in the file name is not part of it.
  EXPECT_EQ(read.Type->ImageExt().toStdString(), ".png");
  EXPECT_TRUE(read.ImageRefusal.isEmpty());
  // Without a folder chosen there is no picture.
  EXPECT_FALSE(ReadYamlType(file, QString()).Type->HasImage());
}

TEST_F(YamlTypeFileTest, TakesAJpegPicture) {
  // There is no PNG beside this picture, so the search has to try the .jpg name as well.
  Write("elevation-images/Acme/acme-sw.front.jpg", EncodedImage(190, 18, 0xFF00AA00, "JPEG"));
  const TYamlType read = ReadYamlType(Definition("Acme", "acme-sw"), dir.path());
  ASSERT_TRUE(read.Type) << read.Refusal.toStdString();
  EXPECT_TRUE(read.Type->HasImage());
}

TEST_F(YamlTypeFileTest, ARefusedPictureKeepsTheTypeWithout) {
  // The name fits but the bytes are no image, so the file is found and then turned down. That
  // reason goes to ImageRefusal, because text in Refusal would mean that there is no type.
  Write("elevation-images/Acme/kaputt.front.png", "kein Bild");
  const TYamlType read = ReadYamlType(Definition("Acme", "kaputt"), dir.path());
  ASSERT_TRUE(read.Type) << read.Refusal.toStdString();
  EXPECT_TRUE(read.Refusal.isEmpty());
  EXPECT_FALSE(read.Type->HasImage());
  EXPECT_FALSE(read.ImageRefusal.isEmpty());
}

TEST_F(YamlTypeFileTest, NamesThatLeaveTheFolderGiveNoPicture) {
  const QByteArray png = EncodedImage(40, 4, 0xFF000000);
  // The three pictures lie exactly where the names below would lead if they were simply joined to
  // the folder: manufacturer ".." to the first, slug "../geheim" to the second and "x/geheim" to
  // the third. Without them the test would pass merely because no file was found.
  Write("geheim.front.png", png);
  Write("elevation-images/geheim.front.png", png);
  Write("elevation-images/Acme/x/geheim.front.png", png);
  // The four backslashes are two in the YAML text, and its double quotes turn these into one, so
  // the slug read is x\geheim.
  for (const auto& [manufacturer, slug] : {std::pair<QByteArray, QByteArray>{"Acme", "../geheim"},
                                           {"Acme", "x/geheim"},
                                           {"Acme", "x\\\\geheim"},
                                           {"..", "geheim"}}) {
    const QByteArray yaml = "manufacturer: \"" + manufacturer + "\"\nmodel: M\nslug: \"" + slug + "\"\nu_height: 1\n";
    // The text is passed in directly, so the definition path needs no file. The type itself must
    // still be read; a bad slug or manufacturer costs just the picture.
    const TYamlType read = ReadYamlTypeText(yaml, Path("device-types/d.yaml"), dir.path());
    ASSERT_TRUE(read.Type) << read.Refusal.toStdString();
    EXPECT_FALSE(read.Type->HasImage()) << slug.toStdString();
  }
}

TEST_F(YamlTypeFileTest, APictureLinkedFromOutsideIsNotTaken) {
  // A second temporary folder, so the target is not below the picture folder.
  QTemporaryDir outside;
  const QString target = outside.path() + "/fremd.png";
  // The target is a real image and the link has the expected name, which leaves the place it
  // points to as the reason for not taking it.
  WriteBytes(target, EncodedImage(40, 4, 0xFF000000));
  QDir().mkpath(Path("elevation-images/Acme"));
  // Asserted, because without the link there would be no picture at all and the final check would
  // prove nothing.
  ASSERT_TRUE(QFile::link(target, Path("elevation-images/Acme/fremd.front.png")));
  const TYamlType read = ReadYamlType(Definition("Acme", "fremd"), dir.path());
  ASSERT_TRUE(read.Type) << read.Refusal.toStdString();
  EXPECT_FALSE(read.Type->HasImage());
}

TEST_F(YamlTypeFileTest, FilesAreRefusedByName) {
  EXPECT_EQ(ReadYamlType(Path("fehlt.yaml")).Refusal.toStdString(), "\"fehlt.yaml\": Datei nicht lesbar");
  // The padding is a YAML comment, so the content stays valid and size alone is at fault. The
  // padding by itself fills MaxYamlFileBytes, and the head in front pushes the file over it.
  const QString big = Write("gross.yaml", Head("Big", "1") + "# " + QByteArray(MaxYamlFileBytes, 'x') + "\n");
  EXPECT_EQ(ReadYamlType(big).Refusal.toStdString(), "\"gross.yaml\": Datei größer als 1 MB");
  EXPECT_EQ(ReadYamlType(Write("leer.yml", "")).Refusal.toStdString(),
            "\"leer.yml\": Keine YAML-Datei: die Datei ist leer");
}

TEST_F(YamlTypeFileTest, FindsTheDefinitionsOfAllFoldersSorted) {
  // The files are empty because the search goes by name alone. An empty definition is refused when
  // it is read, yet it is listed here.
  Write("b/zwei.yaml", "");
  Write("a/c/drei.yml", "");
  // The ending counts in capitals too, and it must be the last one: liste.yaml.txt is left out.
  Write("eins.YAML", "");
  Write("a/bild.png", "");
  Write("a/liste.yaml.txt", "");
  Write("readme.md", "");
  // Sorted by the whole path, so the file lying directly in the folder comes after those in a and
  // b instead of before them.
  EXPECT_EQ(YamlFilesIn(dir.path()), QStringList({Path("a/c/drei.yml"), Path("b/zwei.yaml"), Path("eins.YAML")}));
  // A folder that does not exist gives an empty list, not an error.
  EXPECT_TRUE(YamlFilesIn(Path("fehlt")).isEmpty());
}

}  // namespace
