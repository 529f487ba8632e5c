#include "JsonTextWriter.h"

#include "JsonText.h"
#include "StorageText.h"

#include <algorithm>

namespace {
// True when dump() would escape a byte of the text. UTF-8 made from a QString is always valid, so
// every other byte, non-ASCII included, is written as it is.
bool NeedsEscapes(const QByteArray& utf8) {
  return std::any_of(utf8.begin(), utf8.end(),
                     [](char c) { return static_cast<uchar>(c) < 0x20 || c == '"' || c == '\\'; });
}
}  // namespace

TJsonTextWriter::TJsonTextWriter() { Open('{'); }

// Floats and strings with escapes are written by dump(), so they come out as the document form
// writes them (100.0, 1e-05, \u001f). Only plan positions are floats, and escapes are rare.
void TJsonTextWriter::Dumped(const TJson& value) {
  FText += QByteArray::fromStdString(value.dump(-1, ' ', false, TJson::error_handler_t::replace));
}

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

void TJsonTextWriter::Str(const char* key, const QString& value) {
  StartMember(key);
  const QByteArray utf8 = value.toUtf8();
  if (!NeedsEscapes(utf8)) {
    FText += '"';
    FText += utf8;
    FText += '"';
    return;
  }
  Dumped(TJson(utf8.toStdString()));
}

void TJsonTextWriter::Int(const char* key, int value) {
  StartMember(key);
  FText += QByteArray::number(value);
}

void TJsonTextWriter::Float(const char* key, double value) {
  StartMember(key);
  Dumped(TJson(value));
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
    throw ERackoraError(
        TStorageText::tr("\"%1\" kann nicht gespeichert werden: Die Daten sind zu umfangreich (%2 Werte, "
                         "höchstens %3 können gelesen werden).")
            .arg(shownName, ShownCount(static_cast<qint64>(FValues)), ShownCount(MaxJsonValues)));
  return Finish();
}
