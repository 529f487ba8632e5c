// The settings file as the program writes it: only the lines of the keys set change, through a
// temporary file; lines the reader does not understand stay byte for byte.
#include "TestFiles.h"
#include "UiFixture.h"
#include "uSettings.h"

#include <QFileInfo>

TEST_F(UiTest, SettingsWritesChangeOnlyTheirKeysLines) {
  const QByteArray original = ReadBytes(RACKORA_FIXTURES "/hostile/ini-missing-bracket-header-mangled.ini");
  ASSERT_TRUE(original.startsWith("[Hersteller\n"));
  WriteText(SettingsFile(), original);
  WriteSettings("Fenster", {{"Breite", "1200"}, {"Hoehe", "700"}});
  WriteSetting("Allgemein", "Datenordner", "/neu");
  // A value no line can hold as written keeps the old one.
  WriteSetting("Allgemein", "Datenordner", "/zwei\nZeilen");

  QByteArray expected = original;
  expected.replace("Datenordner=/daten\n", "Datenordner=/neu\n");
  expected += "\n[Fenster]\nBreite=1200\nHoehe=700\n";
  EXPECT_EQ(ReadBytes(SettingsFile()), expected);
  EXPECT_EQ(ReadSetting("Fenster", "Hoehe", {}), "700");
  EXPECT_EQ(ReadSetting("Allgemein", "Datenordner", {}), "/neu");
  EXPECT_EQ(FolderEntries(QFileInfo(SettingsFile()).path()), QStringList{"Rackora.ini"}) << "no temporary file left";
}

TEST_F(UiTest, SettingsWritesKeepTheFilesLineBreaks) {
  WriteText(SettingsFile(), "; von Hand\r\n[Darstellung]\r\nSkin = Hell\r\n");
  WriteSetting("Darstellung", "Skin", "Dunkel");
  WriteSetting("Allgemein", "Datenordner", "/d");
  EXPECT_EQ(ReadBytes(SettingsFile()),
            "; von Hand\r\n[Darstellung]\r\nSkin = Dunkel\r\n\r\n[Allgemein]\r\nDatenordner=/d\r\n");
}
