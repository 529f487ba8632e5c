// The program's command line: one site file, help and version, and what is refused.
#include "CaseName.h"
#include "CommandLine.h"

#include <gtest/gtest.h>

// Feeds argument lists to the parser and compares the four results: site file, help, version and
// error text. No application object is needed, since the parser takes a plain string list. Results
// not named in a case must stay empty or false, so each case also checks that nothing else was
// set.
struct CommandLineCase {
  const char* Name;
  QStringList Args;  // after the program name
  QString SiteFile;
  bool Help = false;
  bool Version = false;
  QString Error{};
};

class CommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, GivesTheFileOrTheRequestOrTheReason) {
  const CommandLineCase& c = GetParam();
  // The program name goes first, as in argv, because the parser expects it there.
  const TStartOptions o = ParseStartOptions(QStringList{"rackora"} + c.Args);
  EXPECT_EQ(o.SiteFile.toStdString(), c.SiteFile.toStdString());
  EXPECT_EQ(o.Help, c.Help);
  EXPECT_EQ(o.Version, c.Version);
  EXPECT_EQ(o.Error.toStdString(), c.Error.toStdString());
}

// After "--" a name with a leading dash counts as a file. Help wins over a file: "a.kbsite --help"
// sets Help and leaves SiteFile empty. With two files or an unknown option the file stays empty
// too, and only Error is filled.
INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLineTest,
    ::testing::Values(
        CommandLineCase{"Nothing", {}, {}},
        CommandLineCase{"SiteFile", {"/tmp/Außenstelle Süd.kbsite"}, "/tmp/Außenstelle Süd.kbsite"},
        CommandLineCase{"FileThatLooksLikeAnOption", {"--", "-neu.kbsite"}, "-neu.kbsite"},
        CommandLineCase{"Help", {"--help"}, {}, true}, CommandLineCase{"HelpShort", {"-h"}, {}, true},
        CommandLineCase{"Version", {"--version"}, {}, false, true},
        CommandLineCase{"VersionShort", {"-V"}, {}, false, true},
        // Before the application object exists the toolkit's options are still on the line.
        CommandLineCase{"HelpBesideToolkitOptions", {"-platform", "offscreen", "--help"}, {}, true},
        CommandLineCase{"HelpBesideAFile", {"a.kbsite", "--help"}, {}, true},
        CommandLineCase{"TwoFiles",
                        {"a.kbsite", "b.kbsite"},
                        {},
                        false,
                        false,
                        "Es kann nur eine Standort-Datei angegeben werden."},
        CommandLineCase{
            "UnknownOption", {"--drucken", "a.kbsite"}, {}, false, false, "Unbekannte Option \"--drucken\"."}),
    CaseName());

TEST(CommandLineHelp, NamesTheArgumentAndEveryOption) {
  const QString help = StartHelpText();
  EXPECT_TRUE(help.startsWith(StartUsage() + "\n"));
  for (const char* part : {"STANDORT-DATEI", "-h, --help", "-V, --version"})
    EXPECT_TRUE(help.contains(QString::fromUtf8(part))) << part;
}
