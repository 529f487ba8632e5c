// The about dialog over the real main window: maker values from the settings file, links through
// the desktop seam, the layout's running Y, the copied system information and the theme colours.
#include "AboutInfo.h"
#include "AppTheme.h"
#include "Contrast.h"
#include "TestFiles.h"
#include "ThemeRecolour.h"
#include "UiFixture.h"

#include <QApplication>
#include <QHelpEvent>
#include <QRegularExpression>
#include <QTextDocument>
#include <QToolTip>

#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {
// Runs the about command with `ini` as settings file and lets `inspect` look at the open dialog,
// which is then closed with OK.
class AboutTest : public UiTest {
 protected:
  // The settings go to disk before Open(), because the start-up reads them; an empty `ini` writes
  // no file, which leaves the built-in values. The dialog step is scripted before the command,
  // since the command blocks while the dialog is open. An ASSERT that fails in `inspect` returns
  // from `inspect` alone, so accept() still closes the dialog and the test can't hang.
  void ShowAbout(const QByteArray& ini, const std::function<void(QDialog&)>& inspect) {
    if (!ini.isEmpty()) WriteText(SettingsFile(), ini);
    Open();
    Dialogs.ExpectModal(
        [&](QDialog& dialog) {
          inspect(dialog);
          dialog.accept();
        },
        "Über Rackora");
    Window->ShowAbout();
    // Checked here as well as in TearDown, so that a test showing the dialog several times reports
    // an unused step in the round it belongs to.
    Dialogs.VerifyAllUsed();
  }

  // Compares the raw label text, so a value holding markup is found by its literal characters. The
  // first match wins; without one the test fails and the caller gets nullptr.
  static QLabel* Label(QDialog& dialog, const QString& text) {
    for (QLabel* label : dialog.findChildren<QLabel*>())
      if (label->text() == text) return label;
    ADD_FAILURE() << "no line \"" << text.toStdString() << "\"";
    return nullptr;
  }

  static QPlainTextEdit* Info(QDialog& dialog) { return dialog.findChild<QPlainTextEdit*>("SysInfo"); }

  // The text a link's tool tip shows. Qt renders a tool tip as rich text when Qt::mightBeRichText
  // says so; markup of the value must never get that far (an <img> would be loaded).
  static QString ShownToolTip(QLabel& link) {
    const QString tip = link.toolTip();
    static const QRegularExpression tagButParagraph(QStringLiteral("<(?!/?p>)"));
    // Has to come before setHtml(), so that a tip with foreign tags is not parsed as a document.
    // The empty result then also fails the caller's comparison, which stops it before Hover().
    if (tip.contains(tagButParagraph)) {
      ADD_FAILURE() << "markup in the tool tip: " << tip.toStdString();
      return {};
    }
    if (!Qt::mightBeRichText(tip)) return tip;
    // Rendering decodes the entities, so the result is what a user would read: "&amp;lt;b" in the
    // tip comes back as "&lt;b".
    QTextDocument shown;
    shown.setHtml(tip);
    return shown.toPlainText();
  }

  // Hovers the link as the mouse would: Qt lays the tool tip out and shows it.
  static void Hover(QLabel& link) {
    // The event is sent straight to the label, so neither the real pointer position nor the tool
    // tip delay plays a part.
    QHelpEvent hover(QEvent::ToolTip, QPoint(2, 2), link.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&link, &hover);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), link.toolTip());
    QToolTip::hideText();
  }

  // Counts exact matches, alpha included, so the blended pixels at smooth glyph edges are left
  // out; callers therefore ask for a minimum and not for an exact number. Both borders are
  // inclusive: QRect(300, 88, 280, 22) covers x 300 to 579 and y 88 to 109. The area must lie
  // inside the image.
  static int PixelsOf(const QImage& image, QRgb colour, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) count += image.pixel(x, y) == colour;
    return count;
  }
};

// One settings file and the link it produces. The hint shows Target even where Opened is false;
// such a link still looks clickable, but a click must not reach the desktop.
struct AboutLinkCase {
  const char* Name;
  const char* Ini;
  const char* Caption;  // the line that is clicked
  const char* Target;   // its hint and what the desktop is asked to open
  bool Opened;
};

class AboutLinkTest : public AboutTest, public ::testing::WithParamInterface<AboutLinkCase> {};

TEST_P(AboutLinkTest, ClickOpensTheTargetThroughTheDesktop) {
  const AboutLinkCase& c = GetParam();
  // "$V" stands for the running program's version, so the mail rows of the table need no change
  // when the version does.
  const QString target = QString::fromUtf8(c.Target).replace("$V", ProgramVersion());
  ShowAbout(c.Ini, [&](QDialog& dialog) {
    QLabel* link = Label(dialog, QString::fromUtf8(c.Caption));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->textFormat(), Qt::PlainText);
    // An ASSERT, so that a wrong tip ends the step before Hover() lets Qt lay it out.
    ASSERT_EQ(ShownToolTip(*link), target);
    Hover(*link);
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(link->font().underline());
    // Scripted just for the links that should open; for the others the call log is examined after
    // the dialog has closed.
    if (c.Opened) Dialogs.ExpectOpenWithDesktop(target);
    QTest::mouseClick(link, Qt::LeftButton);
  });
  // The emptiness test has to stand first: a link that is not opened may leave no call at all, and
  // back() needs one.
  const bool opened = !Dialogs.Calls().empty() && Dialogs.Calls().back().Kind == TDialogKind::OpenWithDesktop;
  EXPECT_EQ(opened, c.Opened);
  if (opened) {
    EXPECT_EQ(Dialogs.Calls().back().Text, target);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Links, AboutLinkTest,
    ::testing::Values(
        AboutLinkCase{"WebWithSchemeInCapitals", "[Hersteller]\nWeb=HTTPS://X\n", "HTTPS://X", "HTTPS://X", true},
        AboutLinkCase{"WebWithoutScheme", "[Hersteller]\nWeb=x.example\n", "x.example", "https://x.example", true},
        AboutLinkCase{"BuiltInWeb", "", "www.rackora.example", "https://www.rackora.example", true},
        AboutLinkCase{"Mail", "[Hersteller]\nEMail=hilfe@x.example\n", "hilfe@x.example",
                      "mailto:hilfe@x.example?subject=Rackora%20$V", true},
        // A value that only looks like a web address is shown but never handed to the desktop.
        AboutLinkCase{"OtherSchemeNotOpened", "[Hersteller]\nWeb=httpx:/bin/sh\n", "httpx:/bin/sh", "httpx:/bin/sh",
                      false},
        AboutLinkCase{"WebWithAmpersand", "[Hersteller]\nWeb=https://x.example/?a=1&b=2\n",
                      "https://x.example/?a=1&b=2", "https://x.example/?a=1&b=2", true},
        // Markup in a value is shown as written, in the line and in its hint.
        AboutLinkCase{"WebWithTable", "[Hersteller]\nWeb=<table><tr><td>x</td></tr></table>\n",
                      "<table><tr><td>x</td></tr></table>", "https://<table><tr><td>x</td></tr></table>", false},
        AboutLinkCase{"WebWithEntity", "[Hersteller]\nWeb=x.example/&lt;b&gt;\n", "x.example/&lt;b&gt;",
                      "https://x.example/&lt;b&gt;", true},
        // A mail program may attach a file named in the link: only the program's own subject goes.
        AboutLinkCase{"MailWithAttachmentNotOpened", "[Hersteller]\nEMail=a@x.example?attach=/etc/passwd\n",
                      "a@x.example?attach=/etc/passwd", "mailto:a@x.example?attach=/etc/passwd?subject=Rackora%20$V",
                      false},
        AboutLinkCase{"MailWithOwnFieldsNotOpened", "[Hersteller]\nEMail=a@x.example?subject=x&body=y\n",
                      "a@x.example?subject=x&body=y", "mailto:a@x.example?subject=x&body=y?subject=Rackora%20$V",
                      false}),
    CaseName());

// One settings file and the lines it should leave in the dialog. InfoTop drops by 20 for a missing
// line: 384 with the address, 364 without it, and 304 when address, phone and fax, web and mail
// are gone, which is four lines less.
struct AboutContactCase {
  const char* Name;
  const char* Ini;
  const char* PhoneLine;    // nullptr: no phone line
  const char* AddressLine;  // nullptr: no address line
  int InfoTop;              // where the system information starts
};

class AboutContactTest : public AboutTest, public ::testing::WithParamInterface<AboutContactCase> {};

TEST_P(AboutContactTest, LinesAndTheirRunningY) {
  const AboutContactCase& c = GetParam();
  ShowAbout(c.Ini, [&](QDialog& dialog) {
    EXPECT_EQ(dialog.size(), QSize(600, 640));
    QPlainTextEdit* info = Info(dialog);
    ASSERT_NE(info, nullptr);
    // The lower edge stays at 640 - 62 = 578 while the top moves, so the box grows when lines are
    // missing: 194 high from 384, 274 high from 304.
    EXPECT_EQ(info->geometry(), QRect(24, c.InfoTop, 552, 640 - c.InfoTop - 62));
    QLabel* heading = Label(dialog, "Systeminformationen");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->y(), c.InfoTop - 24);
    // Follows the layout down line by line. With an address the phone line is expected at 286,
    // without one it moves up to 266.
    int y = 266;  // below the maker's name
    if (c.AddressLine) {
      QLabel* address = Label(dialog, QString::fromUtf8(c.AddressLine));
      ASSERT_NE(address, nullptr);
      EXPECT_EQ(address->y(), y);
      y += 20;
    }
    const QStringList texts = [&] {
      QStringList all;
      for (QLabel* label : dialog.findChildren<QLabel*>()) all << label->text();
      return all;
    }();
    if (c.PhoneLine) {
      QLabel* phone = Label(dialog, QString::fromUtf8(c.PhoneLine));
      ASSERT_NE(phone, nullptr);
      EXPECT_EQ(phone->y(), y);
    } else {
      // Label() would record a failure for a missing line, so absence is checked over the
      // collected texts instead.
      for (const QString& text : texts)
        EXPECT_FALSE(text.startsWith("Telefon") || text.startsWith("Fax")) << text.toStdString();
    }
  });
}

// A key that is missing keeps its built-in value, but a key present with an empty value removes
// its part: "Fax=" alone leaves the built-in phone number standing without the separator. Bars in
// the address are shown as " · " between the parts.
INSTANTIATE_TEST_SUITE_P(
    Contact, AboutContactTest,
    ::testing::Values(AboutContactCase{"BuiltIn", "", "Telefon +49 123 456789-0  ·  Fax +49 123 456789-9",
                                       "Musterstraße 1  ·  12345 Musterstadt", 384},
                      AboutContactCase{"AsWrittenWithBars",
                                       "[Hersteller]\nAnschrift=Weg 2|70000 Ort|DE\nTelefon=0711 1\nFax=0711 2\n",
                                       "Telefon 0711 1  ·  Fax 0711 2", "Weg 2  ·  70000 Ort  ·  DE", 384},
                      AboutContactCase{"OnlyFax", "[Hersteller]\nTelefon=\nFax=0711 2\n", "Fax 0711 2",
                                       "Musterstraße 1  ·  12345 Musterstadt", 384},
                      AboutContactCase{"OnlyPhone", "[Hersteller]\nFax=\n", "Telefon +49 123 456789-0",
                                       "Musterstraße 1  ·  12345 Musterstadt", 384},
                      AboutContactCase{"NoAddress", "[Hersteller]\nAnschrift=\n",
                                       "Telefon +49 123 456789-0  ·  Fax +49 123 456789-9", nullptr, 364},
                      AboutContactCase{"OnlyTheName", "[Hersteller]\nAnschrift=\nTelefon=\nFax=\nWeb=\nEMail=\n",
                                       nullptr, nullptr, 304}),
    CaseName());

// Blanks become "%20" in what the desktop gets, but the "ü" is passed unchanged and the label
// keeps the text as it was written.
TEST_F(AboutTest, BlanksInTheWebAddressAreOpenedEncoded) {
  const std::pair<const char*, const char*> cases[] = {{"www.example.de/über uns", "https://www.example.de/über%20uns"},
                                                       {"http://x.example/a b/c d", "http://x.example/a%20b/c%20d"}};
  for (const auto& c : cases) {
    const char* web = c.first;  // plain variables: the lambda below captures them
    const char* opened = c.second;
    ShowAbout("[Hersteller]\nWeb=" + QByteArray(web) + "\n", [&](QDialog& dialog) {
      QLabel* link = Label(dialog, QString::fromUtf8(web));
      ASSERT_NE(link, nullptr);
      Dialogs.ExpectOpenWithDesktop(QString::fromUtf8(opened));
      QTest::mouseClick(link, Qt::LeftButton);
    });
    ASSERT_FALSE(Dialogs.Calls().empty());
    EXPECT_EQ(Dialogs.Calls().back().Kind, TDialogKind::OpenWithDesktop) << web;
    EXPECT_EQ(Dialogs.Calls().back().Text, QString::fromUtf8(opened));
    // The next round writes a new settings file and opens a new window, so this one has to be gone
    // first.
    CloseWindow();
  }
}

TEST_F(AboutTest, AnImageInTheWebValueIsShownAsTextNeverLoaded) {
  const QByteArray ini = ReadBytes(RACKORA_FIXTURES "/hostile/settings-about-web-link-img-devzero.ini");
  const QString web = QStringLiteral(R"(<img src="/dev/zero">)");
  // Guards the fixture file: if its value changed, the test would no longer be about this image
  // tag.
  ASSERT_TRUE(ini.contains(web.toUtf8()));
  ShowAbout(ini, [&](QDialog& dialog) {
    // Looks at each label of the dialog and not just the link, because QLabel's default format
    // guesses and would render text that looks like HTML.
    for (QLabel* label : dialog.findChildren<QLabel*>())
      EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
    QLabel* link = Label(dialog, web);
    ASSERT_NE(link, nullptr);
    ASSERT_EQ(ShownToolTip(*link), "https://" + web);
    Hover(*link);
    QTest::mouseClick(link, Qt::LeftButton);  // no address: nothing is opened
  });
  // No call at all is fine as well; testing empty() first protects back().
  EXPECT_TRUE(Dialogs.Calls().empty() || Dialogs.Calls().back().Kind != TDialogKind::OpenWithDesktop);
}

TEST_F(AboutTest, CopiedSystemInformationIsTheShownText) {
  QString copied, shown;
  ShowAbout({}, [&](QDialog& dialog) {
    shown = Info(dialog)->toPlainText();
    EXPECT_TRUE(Info(dialog)->isReadOnly());
    // The script follows the order of the button's work: first the clipboard, then the message
    // that confirms it.
    Dialogs.ExpectClipboard();
    Dialogs.ExpectMessage("Systeminformationen in die Zwischenablage kopiert.");
    QPushButton* copy = nullptr;
    for (QPushButton* b : dialog.findChildren<QPushButton*>())
      if (b->text() == "Systeminfo kopieren") copy = b;
    ASSERT_NE(copy, nullptr);
    QTest::mouseClick(copy, Qt::LeftButton);
    // The message is the last recorded call, so the copied text belongs to the one before it.
    copied = Dialogs.Calls().at(Dialogs.Calls().size() - 2).Text;
  });
  // The text box separates lines with "\n", the clipboard text with "\r\n"; apart from that the
  // two must be identical.
  EXPECT_EQ(copied, QString(shown).replace("\n", "\r\n"));
  const QStringList lines = copied.split("\r\n");
  ASSERT_EQ(lines.size(), 8) << copied.toStdString();  // six of the program, two of the window
  // Compares just the beginnings, since version, compiler, system and counts vary between
  // machines. The two paths are known here and are checked in full below.
  const char* labels[] = {"Programm      : Rackora ",
                          "Programmdatei : ",
                          "Compiler      : ",
                          "Betriebssystem: ",
                          "Darstellung   : Dunkel – grüne Akzente",
                          "Einstellungen : ",
                          "Datenordner   : ",
                          "Inhalt        : 1 Standort(e), "};
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(lines[i].startsWith(QString::fromUtf8(labels[i]))) << lines[i].toStdString();
  EXPECT_EQ(lines[5], "Einstellungen : " + SettingsFile());
  EXPECT_EQ(lines[6], "Datenordner   : " + DefaultFolder());
  EXPECT_FALSE(lines.last().isEmpty());
}

// The path grows past 200 characters and holds blanks and an umlaut. The searches compare whole
// lines, so a path that was shortened or broken in two would not be found, and the copied text is
// searched for an ellipsis as well.
TEST_F(AboutTest, ALongDataFolderIsShownAndCopiedInFull) {
  QString folder = Home();
  while (folder.size() <= 200) folder += QStringLiteral("/Netzwerkdokumentation Standort Ostflügel");
  QString copied, shown;
  ShowAbout("[Allgemein]\nDatenordner=" + folder.toUtf8() + "\n", [&](QDialog& dialog) {
    shown = Info(dialog)->toPlainText();
    Dialogs.ExpectClipboard();
    Dialogs.ExpectMessage("Systeminformationen in die Zwischenablage kopiert.");
    for (QPushButton* b : dialog.findChildren<QPushButton*>())
      if (b->text() == "Systeminfo kopieren") QTest::mouseClick(b, Qt::LeftButton);
    copied = Dialogs.Calls().at(Dialogs.Calls().size() - 2).Text;
  });
  EXPECT_TRUE(shown.split('\n').contains("Datenordner   : " + folder)) << shown.toStdString();
  EXPECT_TRUE(copied.split("\r\n").contains("Datenordner   : " + folder)) << copied.toStdString();
  EXPECT_FALSE(copied.contains(QStringLiteral("…")));
}

TEST_F(AboutTest, OkIsDefaultAndCancelButton) {
  // Escape normally rejects a dialog, so a result of Accepted for both keys shows that OK serves
  // as the cancel button too.
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    // Without effect in the first round, where no window exists yet; in the second it removes the
    // window of the first.
    CloseWindow();
    ShowAbout({}, [&](QDialog& dialog) {
      QTest::keyClick(&dialog, key);
      EXPECT_FALSE(dialog.isVisible()) << key;
      EXPECT_EQ(dialog.result(), QDialog::Accepted) << key;
      dialog.show();  // closed again by ShowAbout's step
    });
  }
}

// Skin is the value written to the settings file. The colours are 0xAARRGGBB with full alpha,
// because they are compared exactly with grabbed pixels.
struct AboutThemeCase {
  const char* Name;
  const char* Skin;
  QRgb Back;
  QRgb Accent;
};

class AboutThemeTest : public AboutTest, public ::testing::WithParamInterface<AboutThemeCase> {};

TEST_P(AboutThemeTest, HeaderAndLinksInTheThemeColours) {
  const AboutThemeCase& c = GetParam();
  ShowAbout(QByteArray("[Darstellung]\nSkin=") + c.Skin + "\n", [&](QDialog& dialog) {
    auto* header = dialog.findChild<QWidget*>("Header");
    ASSERT_NE(header, nullptr);
    ASSERT_EQ(header->geometry(), QRect(0, 0, 600, 118));
    // The fixed format makes pixel values comparable with the opaque colours of the table.
    const QImage band = header->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // Two spots of the band expected to be free of text and logo, one near the top and one at the
    // left edge.
    EXPECT_EQ(band.pixel(300, 5), c.Back);
    EXPECT_EQ(band.pixel(8, 60), c.Back);
    // The band has rows 0 to 117, so row 116 lies in the strip. Both ends and the middle show that
    // it spans the full width.
    for (int x : {0, 300, 599}) EXPECT_EQ(band.pixel(x, 116), c.Accent) << x;  // the strip along the bottom
    // The maker's short name, right-aligned below "entwickelt von".
    EXPECT_GT(PixelsOf(band, c.Accent, QRect(300, 88, 280, 22)), 30);
    // The logo mark stays green.
    const THsl logo = ToHsl(band.pixel(68, 16));
    // The tolerance tells the mark from the other accents: the blue theme's 3A96DD has a hue of
    // about 0.57, far outside 0.33 to 0.39.
    EXPECT_NEAR(logo.H, 0.36, 0.03);
    EXPECT_GT(logo.S, 0.3);
    for (const char* caption : {"www.rackora.example", "support@rackora.example"}) {
      QLabel* link = Label(dialog, caption);
      ASSERT_NE(link, nullptr);
      // The accent's hue, dark or light enough to be read on the dialog (at least the underline).
      const QImage text = dialog.grab(link->geometry()).toImage().convertToFormat(QImage::Format_ARGB32);
      // Read from the palette, as the link may be lighter or darker than the accent; the hue alone
      // has to agree.
      const QRgb colour = link->palette().color(QPalette::WindowText).rgba();
      EXPECT_NEAR(ToHsl(colour).H, ToHsl(c.Accent).H, 0.01) << caption;
      // A solid underline supplies pixels of the exact colour along the text, so more than half
      // the label's width is a bound that smoothed glyphs can't spoil.
      EXPECT_GT(PixelsOf(text, colour, text.rect()), text.width() / 2) << caption;
      EXPECT_GE(MeasuredContrast(text, text.rect()), 4.5) << caption;
      // Its tool tip keeps the tool tip colours.
      QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), link->mapToGlobal(QPoint(2, 2)));
      QApplication::sendEvent(link, &help);
      QWidget* tip = nullptr;
      // Qt's tool tip window is a private class without a public header, so it is found by its
      // class name among the top-level widgets.
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible()) tip = w;
      ASSERT_NE(tip, nullptr) << caption;
      // Two pixels are cut off on each side, so that the tip's frame does not enter the measured
      // contrast.
      EXPECT_GE(MeasuredContrast(tip->grab().toImage(), tip->rect().adjusted(2, 2, -2, -2)), 4.5) << caption;
      QToolTip::hideText();
    }
  });
}

// The three dark skins share one background, so among them the accent alone tells whether the
// right theme was applied.
INSTANTIATE_TEST_SUITE_P(Themes, AboutThemeTest,
                         ::testing::Values(AboutThemeCase{"Light", "Hell", 0xFFF4F4F4, 0xFF0078D7},
                                           AboutThemeCase{"Green", "Dunkel", 0xFF262626, 0xFF3FB950},
                                           AboutThemeCase{"Blue", "Dunkel-Blau", 0xFF262626, 0xFF3A96DD},
                                           AboutThemeCase{"Orange", "Dunkel-Orange", 0xFF262626, 0xFFE8730C}),
                         CaseName());
}  // namespace
