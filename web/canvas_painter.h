// Paints a paint list on the page's canvas with its 2-D context.
#pragma once

#include <set>
#include <string>

#include "platform/paint_list.h"

namespace tapgrid {

class CanvasPainter {
 public:
  void paint(const PaintList& frame);

 private:
  void reportMissing(const PaintList& frame);
  std::set<std::string> reportedPictures_;
};

}  // namespace tapgrid
