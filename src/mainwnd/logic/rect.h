#pragma once

namespace zv {

// A rectangle in client pixels: left and top inside, right and bottom just outside.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool operator==(const Rect& other) const {
    return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
  }
};

// A child control of the main window and where it goes.
struct ControlRect {
  int id = 0;
  Rect rect;
};

}  // namespace zv
