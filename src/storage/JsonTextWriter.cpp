#include "JsonTextWriter.h"

// Scalars go through nlohmann's own serializer, so numbers (100.0, 1e-05) and string escapes come
// out as dump() writes them; reused values keep each scalar free of allocations.
struct TJsonTextWriter::TScalars {
  explicit TScalars(std::string& text)
      : Serializer(nlohmann::detail::output_adapter<char>(text), ' ', TJson::error_handler_t::replace) {}
  nlohmann::detail::serializer<TJson> Serializer;
  TJson String = std::string();
  TJson Integer = 0;
  TJson Float = 0.0;
  TJson Boolean = false;
};

TJsonTextWriter::TJsonTextWriter() : FScalars(std::make_unique<TScalars>(FText)) { Open('{'); }
TJsonTextWriter::~TJsonTextWriter() = default;

void TJsonTextWriter::StartElement() {
  TOpen& open = FOpen.back();
  FText += open.HasMembers ? ",\n" : "\n";
  open.HasMembers = true;
  FText.append(2 * FOpen.size(), ' ');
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
  FScalars->String.get_ref<std::string&>().assign(utf8.constData(), static_cast<size_t>(utf8.size()));
  Scalar(FScalars->String);
}

void TJsonTextWriter::Int(const char* key, int value) {
  StartMember(key);
  FScalars->Integer.get_ref<TJson::number_integer_t&>() = value;
  Scalar(FScalars->Integer);
}

void TJsonTextWriter::Float(const char* key, double value) {
  StartMember(key);
  FScalars->Float.get_ref<TJson::number_float_t&>() = value;
  Scalar(FScalars->Float);
}

void TJsonTextWriter::Bool(const char* key, bool value) {
  StartMember(key);
  FScalars->Boolean.get_ref<TJson::boolean_t&>() = value;
  Scalar(FScalars->Boolean);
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
    FText.append(2 * FOpen.size(), ' ');
  }
  FText += open.Close;
}

QByteArray TJsonTextWriter::Finish() {
  while (!FOpen.empty()) End();
  return QByteArray::fromStdString(FText);
}
