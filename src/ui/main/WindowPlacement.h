#pragma once
// Where the main window opens: its wanted client size, centred on the screen's free area and made
// smaller where that area is smaller, so the menu, tool bars and status line are always on screen.

#include <QRect>

#include <algorithm>

// Room left for the window frame and title bar, which the client area does not include.
inline constexpr int FrameAllowanceX = 8;
inline constexpr int FrameAllowanceY = 40;

// Client rectangle for a window of `wanted` client size on a screen whose free area is `available`.
inline QRect StartGeometry(QSize wanted, const QRect& available) {
  const QSize size = wanted.boundedTo(available.size() - QSize(FrameAllowanceX, FrameAllowanceY));
  QRect r(QPoint(0, 0), size);
  r.moveCenter(available.center());
  // The frame's title bar sits above the client area: keep it on screen too.
  r.moveTop(std::max(r.top(), available.top() + FrameAllowanceY - FrameAllowanceX / 2));
  return r;
}

// Client rectangle for a window last closed at `saved` (client rectangle), moved and made smaller
// only as far as needed for it and its frame to lie inside `available` — a screen may have become
// smaller or gone since.
inline QRect RestoredGeometry(const QRect& saved, const QRect& available) {
  const QSize size = saved.size().boundedTo(available.size() - QSize(FrameAllowanceX, FrameAllowanceY));
  const int left = available.left() + FrameAllowanceX / 2;
  const int top = available.top() + FrameAllowanceY - FrameAllowanceX / 2;
  const int right = available.left() + available.width() - FrameAllowanceX / 2;   // first column outside
  const int bottom = available.top() + available.height() - FrameAllowanceX / 2;  // first row outside
  return QRect(
      QPoint(std::clamp(saved.x(), left, right - size.width()), std::clamp(saved.y(), top, bottom - size.height())),
      size);
}
