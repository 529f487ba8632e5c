// Image intake, offscreen: decoding for plans and fronts stays within the sizes shown, and an
// image file taken in for a front gives bytes that decode within it.
#include "FuzzSupport.h"
#include "uDraw.h"

#include <QImage>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StartHeadlessQt();
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  TFloor floor;
  floor.SetPlan(bytes, ".png");
  if (const QImage* plan = PlanImage(floor); plan && std::max(plan->width(), plan->height()) > MaxPlanImageSide)
    std::abort();
  TDeviceType type;
  type.SetImage(bytes, ".png");
  if (const QImage* front = TypeImage(&type); front && std::max(front->width(), front->height()) > MaxFrontImageSide)
    std::abort();

  const QString fn = WriteScratch("Bild.png", data, size);
  QByteArray taken;
  QString ext;
  try {
    if (!LoadImageFile(fn, MaxFrontImageSide, taken, ext).isEmpty()) return 0;
  } catch (const ERackoraError&) {
    return 0;
  }
  const QImage kept = DecodeImage(taken, MaxFrontImageSide);
  if (kept.isNull() || std::max(kept.width(), kept.height()) > MaxFrontImageSide) std::abort();
  return 0;
}
