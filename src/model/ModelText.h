#pragma once
// The text context of the model's own texts: captions, messages and the list values of the tables
// in uModel.h, all written in German and shown through the installed translation.

#include <QCoreApplication>

struct TModelText {
  Q_DECLARE_TR_FUNCTIONS(TModelText)
};
