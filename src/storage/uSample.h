#pragma once
// The sample site a first-time user sees: every kind of element, filled ports, placed outlets
// and a generated floor plan, named in the program's language. Nothing is saved here.

#include "uModel.h"

// Needs a running QGuiApplication (the plan's labels are drawn with a font).
std::unique_ptr<TSite> BuildSampleSite();
// The sample floor plan, 1600 × 1000 pixels, as PNG bytes.
QByteArray SamplePlanImage();
