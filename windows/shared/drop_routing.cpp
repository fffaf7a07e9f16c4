/*
 * Takes the first name of a drop, which stays empty if the query fails.
 */
#include "windows/shared/drop_routing.h"

AnsiString FirstDroppedFile(const TMessage& message) {
  const auto drop = reinterpret_cast<HDROP>(message.WParam);
  char name[256] = {};
  DragQueryFileA(drop, 0, name, 255);
  DragFinish(drop);
  return name;
}
