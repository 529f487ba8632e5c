#pragma once
// The last choices of "Etiketten drucken…", kept in the settings file's section "Etiketten".

#include "LabelSheet.h"
#include "Labels.h"

struct TLabelSettings {
  TLabelChoice Choice;  // its port numbers are never kept
  int Sheet = 0;        // a built-in sheet's index, or BuiltInSheets().size() for the user's own
  TLabelSheet Custom;   // the user's own sheet
  int Start = 1;        // the first free label of the first sheet, from 1

  bool IsCustom() const;
  // The chosen sheet.
  TLabelSheet ChosenSheet() const;
};

// What the file holds; a missing or unreadable value keeps its default.
TLabelSettings ReadLabelSettings();
void WriteLabelSettings(const TLabelSettings& settings);
