#include "JsonTextWriter.h"

#include "JsonText.h"

#include <algorithm>

namespace {
// Lets nlohmann's serializer append to the writer's text.
class TByteArrayOutput final : public nlohmann::detail::output_adapter_protocol<char> {
 public:
  explicit TByteArrayOutput(QByteArray& text) : FText(text) {}
  void write_character(char c) override { FText.append(c); }
  void write_characters(const char* s, std::size_t length) override { FText.append(s, static_cast<qsizetype>(length)); }

 private:
  QByteArray& FText;
};

// True when dump() would escape a byte of the text. UTF-8 made from a QString is always valid, so
// every other byte, non-ASCII included, is written as it is.
bool NeedsEscapes(const QByteArray& utf8) {
  return std::any_of(utf8.begin(), utf8.end(),
                     [](char c) { return static_cast<uchar>(c) < 0x20 || c == '"' || c == '\\'; });
}
}  // namespace

// Floats and strings with escapes go through nlohmann's own serializer, so they come out as dump()
// writes them (100.0, 1e-05, \u001f); reused values keep each scalar free of allocations.
struct TJsonTextWriter::TScalars {
  explicit TScalars(QByteArray& text)
      : Serializer(std::make_shared<TByteArrayOutput>(text), ' ', TJson::error_handler_t::replace) {}
  nlohmann::detail::serializer<TJson> Serializer;
  TJson String = std::string();
  TJson Float = 0.0;
};

TJsonTextWriter::TJsonTextWriter() : FScalars(std::make_unique<TScalars>(FText)) { Open('{'); }
TJsonTextWriter::~TJsonTextWriter() = default;

void TJsonTextWriter::StartElement() {
  ++FValues;
  TOpen& open = FOpen.back();
  FText += open.HasMembers ? ",\n" : "\n";
  open.HasMembers = true;
  FText.append(static_cast<qsizetype>(2 * FOpen.size()), ' ');
}

void TJsonTextWriter::StartMember(const char* key) {
  StartElement();
  FText += '"';
  FText += key;  // the model's keys need no escapes
  FText += "\": ";
}

void TJsonTextWriter::Open(char bracket) {
  FText += bracket;
  FOpen.push_back({bracket == '{' ? '}' : ']', false});
}

void TJsonTextWriter::Scalar(const TJson& value) { FScalars->Serializer.dump(value, true, false, 2); }

void TJsonTextWriter::Str(const char* key, const QString& value) {
  StartMember(key);
  const QByteArray utf8 = value.toUtf8();
  if (!NeedsEscapes(utf8)) {
    FText += '"';
    FText += utf8;
    FText += '"';
    return;
  }
  FScalars->String.get_ref<std::string&>().assign(utf8.constData(), static_cast<size_t>(utf8.size()));
  Scalar(FScalars->String);
}

void TJsonTextWriter::Int(const char* key, int value) {
  StartMember(key);
  FText += QByteArray::number(value);
}

void TJsonTextWriter::Float(const char* key, double value) {
  StartMember(key);
  FScalars->Float.get_ref<TJson::number_float_t&>() = value;
  Scalar(FScalars->Float);
}

void TJsonTextWriter::Bool(const char* key, bool value) {
  StartMember(key);
  FText += value ? "true" : "false";
}

void TJsonTextWriter::BeginObject(const char* key) {
  StartMember(key);
  Open('{');
}

void TJsonTextWriter::BeginArray(const char* key) {
  StartMember(key);
  Open('[');
}

void TJsonTextWriter::BeginElement() {
  StartElement();
  Open('{');
}

void TJsonTextWriter::End() {
  const TOpen open = FOpen.back();
  FOpen.pop_back();
  if (open.HasMembers) {  // dump() writes an empty one as "{}" / "[]"
    FText += '\n';
    FText.append(static_cast<qsizetype>(2 * FOpen.size()), ' ');
  }
  FText += open.Close;
}

QByteArray TJsonTextWriter::Finish() {
  while (!FOpen.empty()) End();
  return std::move(FText);
}

QByteArray TJsonTextWriter::FinishForFile(const QString& shownName) {
  if (FValues > MaxJsonValues)
    throw ERackoraError(QStringLiteral("\"%1\" kann nicht gespeichert werden: Die Daten sind zu umfangreich (%2 Werte, "
                                       "höchstens %3 können gelesen werden).")
                            .arg(shownName, GermanCount(static_cast<qint64>(FValues)), GermanCount(MaxJsonValues)));
  return Finish();
}
