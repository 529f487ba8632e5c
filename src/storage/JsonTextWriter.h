#pragma once
// Writes JSON text straight from the model, without building an ordered_json document first. The
// text is the same, byte for byte, as the two-space dump() of the document a TDomSink would have
// built.

#include "JsonFields.h"

#include <QByteArray>

#include <vector>

class TJsonTextWriter : public TJsonSink {
 public:
  // Opens the top-level object.
  TJsonTextWriter();
  ~TJsonTextWriter() override = default;

  void Str(const char* key, const QString& value) override;
  void Int(const char* key, int value) override;
  void Float(const char* key, double value) override;
  void Bool(const char* key, bool value) override;
  void BeginObject(const char* key) override;
  void BeginArray(const char* key) override;
  void BeginElement() override;
  void End() override;

  // Closes the top-level object and hands the text over; the writer is done.
  QByteArray Finish();
  // The same for a file: raises ERackoraError "\"<shownName>\" kann nicht gespeichert werden: …"
  // instead when the text holds more values than the reader takes.
  QByteArray FinishForFile(const QString& shownName);

 private:
  void StartMember(const char* key);  // separator, line break, indentation and the key
  void StartElement();
  void Open(char bracket);
  void Dumped(const TJson& value);

  // A QByteArray rather than a std::string: it grows with realloc, which moves a large buffer
  // without copying it, and Finish hands it over as it is.
  QByteArray FText;
  // Per open object or array, from the outside in: its closing bracket and whether it has members.
  struct TOpen {
    char Close;
    bool HasMembers;
  };
  std::vector<TOpen> FOpen;
  std::size_t FValues = 1;  // as the reader counts them: the top-level object and every member or element
};
