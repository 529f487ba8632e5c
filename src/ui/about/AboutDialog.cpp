#include "AboutDialog.h"

#include "AboutInfo.h"
#include "AppTheme.h"
#include "PaintBox.h"
#include "ThemeRecolour.h"
#include "uDialogs.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

#include <functional>

namespace {
constexpr int ClientWidth = 600;
constexpr int ClientHeight = 640;

// Sizes in the layout are canvas units; widget fonts take points.
void SetFontSize(QWidget& widget, float size, bool bold) {
  QFont font = widget.font();
  font.setPointSizeF(size * 72.0 / widget.logicalDpiY());
  font.setBold(bold);
  widget.setFont(font);
}

// A tool tip that shows `text` as written. Qt takes a tool tip for rich text when
// Qt::mightBeRichText says so, and a value from the settings file such as <img src="/dev/zero">
// would then be loaded. Escaped alone, "a&b" would show as "a&amp;b" (no tag: plain text), so the
// escaped text goes into a paragraph, which is always rich text and shows exactly the value.
QString PlainToolTip(const QString& text) { return Qt::convertFromPlainText(text); }

// A label that reports a left click released over it.
class TLinkLabel : public QLabel {
 public:
  using QLabel::QLabel;
  std::function<void()> OnClick;

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && OnClick) OnClick();
    QLabel::mouseReleaseEvent(e);
  }
};
}  // namespace

TAboutForm::TAboutForm(TDialogs& dialogs, QWidget* parent) : QDialog(parent), FDialogs(dialogs) {}

void TAboutForm::Build(const QString& iniFileName, const QString& sysInfo) {
  FIniFileName = iniFileName;
  setWindowTitle(tr("Über Rackora"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(ClientWidth, ClientHeight);

  const QString web = MakerValue(iniFileName, QStringLiteral("Web"));
  const QString email = MakerValue(iniFileName, QStringLiteral("EMail"));
  const QString phone = MakerValue(iniFileName, QStringLiteral("Telefon"));
  const QString fax = MakerValue(iniFileName, QStringLiteral("Fax"));
  const QString address = MakerValue(iniFileName, QStringLiteral("Anschrift"));

  FHeader = new TPaintBox(this);
  FHeader->setObjectName(QStringLiteral("Header"));
  FHeader->setGeometry(0, 0, ClientWidth, 118);
  FHeader->OnPaint = [this](QPainter& canvas) { HeaderPaint(canvas); };

  int y = 132;
  AddTextLabel(y, tr("Version %1  ·  erstellt am %2").arg(ProgramVersion(), ShownDate(ProgramFileDate().date())), 12,
               false);
  y += 22;
  AddTextLabel(y, tr("Dokumentiert Standorte, Gebäude, Etagen, Räume, Netzwerkschränke (19\" und 10\"),"), 12, false);
  y += 18;
  AddTextLabel(y, tr("Patchpanels und Switches mit Port-Belegung, Gerätetypen mit Frontbild und Dosen im"), 12, false);
  y += 18;
  AddTextLabel(y, tr("Etagen-Grundriss. Ausdruck auf A4 quer, Weitergabe ganzer Standorte als Datei."), 12, false);
  y += 32;
  AddTextLabel(y, tr("Entwicklung und Support"), 13, true);
  y += 24;
  AddTextLabel(y, MakerValue(iniFileName, QStringLiteral("Name")), 12, true);
  y += 20;
  if (!address.isEmpty()) {
    AddTextLabel(y, AddressLine(address), 12, false);
    y += 20;
  }
  if (!phone.isEmpty() || !fax.isEmpty()) {
    AddTextLabel(y, PhoneLine(phone, fax), 12, false);
    y += 20;
  }
  if (!web.isEmpty()) {
    AddLinkLabel(y, web, WebTarget(web));
    y += 20;
  }
  if (!email.isEmpty()) {
    AddLinkLabel(y, email, MailTarget(email));
    y += 20;
  }
  y += 14;
  AddTextLabel(y, tr("Systeminformationen"), 13, true);
  y += 24;

  FInfo = new QPlainTextEdit(this);
  FInfo->setObjectName(QStringLiteral("SysInfo"));
  FInfo->setGeometry(24, y, ClientWidth - 48, ClientHeight - y - 62);
  FInfo->setReadOnly(true);
  FInfo->setLineWrapMode(QPlainTextEdit::NoWrap);
  QFont mono = FInfo->font();
  mono.setFamily(QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
  mono.setStyleHint(QFont::Monospace);
  FInfo->setFont(mono);
  SetFontSize(*FInfo, 11, false);
  FInfo->setPlainText(SystemInfoText(iniFileName, sysInfo));

  auto* copy = new QPushButton(tr("Systeminfo kopieren"), this);
  copy->setGeometry(24, ClientHeight - 46, 170, 30);
  copy->setAutoDefault(false);
  connect(copy, &QPushButton::clicked, this, [this] { CopySysInfoClick(); });
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setGeometry(ClientWidth - 124, ClientHeight - 46, 100, 30);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  ok->setFocus();
}

void TAboutForm::keyPressEvent(QKeyEvent* event) {
  // "OK" is the cancel button too: Esc closes with the OK result.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

QLabel* TAboutForm::AddTextLabel(int y, const QString& text, int size, bool bold) {
  auto* label = new QLabel(text, this);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(false);
  label->setGeometry(24, y, ClientWidth - 48, size + 10);
  SetFontSize(*label, static_cast<float>(size), bold);
  return label;
}

QLabel* TAboutForm::AddLinkLabel(int y, const QString& caption, const QString& target) {
  auto* label = new TLinkLabel(caption, this);
  label->setTextFormat(Qt::PlainText);
  label->move(24, y);
  SetFontSize(*label, 12, false);
  QFont font = label->font();
  font.setUnderline(true);
  label->setFont(font);
  // The accent, made readable on the dialog's background. Set in the palette, not a style sheet:
  // a sheet's colour would reach the link's tool tip too and leave it hard to read.
  const std::uint32_t back = palette().color(QPalette::Window).rgba();
  QPalette colours = label->palette();
  colours.setColor(QPalette::WindowText, QColor::fromRgba(ReadableColor(AccentColor(), back)));
  label->setPalette(colours);
  label->adjustSize();
  label->setCursor(Qt::PointingHandCursor);
  label->setToolTip(PlainToolTip(target));
  label->OnClick = [this, target] { OpenWithShell(target); };
  return label;
}

void TAboutForm::HeaderPaint(QPainter& canvas) {
  const auto w = static_cast<float>(FHeader->width());
  const auto h = static_cast<float>(FHeader->height());
  FillBox(canvas, {0, 0, w, h}, ThemeBackColor(), 0);
  FillBox(canvas, {0, h - 3, w, h}, AccentColor(), 0);
  DrawLogoMark(canvas, {20, 11, 116, 107});
  TextInRect(canvas, {132, 14, w - 20, 54}, QStringLiteral("Rackora"), 26, ThemeTextColor(), taLeading, taCenter, true,
             false);
  TextInRect(canvas, {134, 54, w - 20, 74}, tr("Dokumentation von Netzwerkschränken und Patchpanels"), 13,
             ThemeDimTextColor(), taLeading, taCenter, false, false);
  TextInRect(canvas, {0, 74, w - 20, 90}, tr("entwickelt von"), 12, ThemeDimTextColor(), taTrailing, taCenter, false,
             false);
  const QString shortName = MakerValue(FIniFileName, QStringLiteral("Kurzname")).toUpper();
  const float width = TextWidth(canvas, shortName, 21, true);
  TextInRect(canvas, {w - 20 - width - 4, 86, w - 20, 112}, shortName, 21, AccentColor(), taTrailing, taCenter, true,
             false);
}

void TAboutForm::OpenWithShell(const QString& target) {
  // A blank is no valid part of an address ("www.example.de/über uns" would be refused); it goes to
  // the desktop encoded, as a browser sends it.
  const QString link = QString(target).replace(u' ', QStringLiteral("%20"));
  // A link that cannot or must not be opened does nothing, as a failed one would.
  if (IsSafeLinkTarget(link)) FDialogs.OpenWithDesktop(link);
}

void TAboutForm::CopySysInfoClick() {
  FDialogs.SetClipboardText(FInfo->toPlainText().replace('\n', QStringLiteral("\r\n")));
  FDialogs.ShowMessage(tr("Systeminformationen in die Zwischenablage kopiert."));
}

void DrawLogoMark(QPainter& canvas, const TRectF& square) {
  const float s = square.Width(), l = square.Left, t = square.Top;
  QLinearGradient gradient(0, t, 0, t + s);
  gradient.setColorAt(0, QColor::fromRgba(0xFF3FB950));
  gradient.setColorAt(1, QColor::fromRgba(0xFF238636));
  canvas.save();
  canvas.setPen(Qt::NoPen);
  canvas.setBrush(gradient);
  canvas.drawRoundedRect(square.ToQRectF(), 0.18 * s, 0.18 * s);
  canvas.restore();
  for (const float f : {0.22f, 0.56f}) {
    FillBox(canvas, {l + 0.14f * s, t + f * s, l + 0.86f * s, t + (f + 0.22f) * s}, 0xFFFFFFFF, 0.04f * s);
    const float mid = t + (f + 0.11f) * s;
    for (const float x : {0.29f, 0.43f, 0.57f, 0.71f}) {
      const float cx = l + x * s;
      FillBox(canvas, {cx - 0.0475f * s, mid - 0.0425f * s, cx + 0.0475f * s, mid + 0.0425f * s}, 0xFF1A6B2C, 0);
    }
  }
}

void ShowAboutDialog(TDialogs& dialogs, QWidget* owner, const QString& iniFileName, const QString& sysInfo) {
  TAboutForm form(dialogs, owner);
  form.Build(iniFileName, sysInfo);
  dialogs.ShowModal(form);
}
