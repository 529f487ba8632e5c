#pragma once
// Reads JSON text straight into the model with simdjson's On-Demand parser: no document is built,
// the model's ReadJSON pulls each value from the text as it goes.

#include "JsonFields.h"

#include <QByteArray>

#include <functional>
#include <vector>

// Spare bytes the parser may read past the text's end. A buffer allocated with this much room
// beyond its size is parsed in place; any other is copied once.
constexpr qsizetype JsonReadPadding = 64;

// At most Max objects in the arrays named Key, all of the text's together: a reader that builds
// something for each of them then stops at a bounded size however small the text is.
struct TObjectLimit {
  const char* Key;
  int Max;
  QString TooMany;  // the reason, said after "<source> ist zu groß: "
};

// Checks the whole text first, with the limits of ParseJson: false when it is not JSON or nests
// deeper than MaxJsonDepth; raises ERackoraError "<source> ist zu groß." beyond MaxJsonValues
// values. Then calls `read` with the top-level object, or with nullptr when the text is JSON but
// not an object. A value that turns out damaged while `read` takes it also gives false. Beyond one
// of the limits, the read stops with ERackoraError "<source> ist zu groß: <TooMany>". A UTF-8
// byte-order mark before the text is skipped.
//
// Unlike an ordered_json document, a key that occurs twice gives its first value after the value
// asked for before (the document keeps the last one), keys are matched as written (with escapes
// such as "\u0061" they do not match), and a malformed number or literal is noticed only where it
// is read. Only hostile or hand-made text differs in these ways.
bool ReadJsonText(const QByteArray& utf8, const QString& source, const std::function<void(TJsonSource* root)>& read,
                  const std::vector<TObjectLimit>& limits = {});

// While one lives on a thread, ReadJsonText there keeps its parser, with the memory the parser
// allocated for the largest text so far, for the next text: a thread that reads many files then
// does not allocate and touch that memory anew for each. Meant for worker threads, which free it
// when they end; a thread that stays should not keep that much memory.
class TKeepJsonParser {
 public:
  TKeepJsonParser();
  ~TKeepJsonParser();
  TKeepJsonParser(const TKeepJsonParser&) = delete;
  TKeepJsonParser& operator=(const TKeepJsonParser&) = delete;

 private:
  bool FOwner;  // false for one made while another lives on the thread
};
