/*
 * Keeps the focus stack in one static vector whose bottom entry is never removed, so there is
 * always a current state; a reference to it holds only until the next push or removal.
 */
#include "cocoa/qt/graphics_state.h"

#include <algorithm>
#include <vector>

namespace pw::cocoa::detail {
namespace {

std::vector<GraphicsState>& Stack() {
  static std::vector<GraphicsState> stack(1);  // the bottom is the state outside every focus
  return stack;
}

}  // namespace

GraphicsState& CurrentState() { return Stack().back(); }

void PushFocus(NSImage* image, QImage* pixels) {
  // A copy: the new focus starts with the enclosing fill, which popping brings back.
  GraphicsState state = Stack().back();
  state.image = image;
  state.pixels = pixels;
  Stack().push_back(state);
}

void PopFocus(NSImage* image) {
  auto& stack = Stack();
  if (stack.size() > 1 && stack.back().image == image) stack.pop_back();
}

void ForgetImage(NSImage* image) {
  auto& stack = Stack();
  stack.erase(std::remove_if(stack.begin() + 1, stack.end(),
                             [image](const GraphicsState& state) { return state.image == image; }),
              stack.end());
}

}  // namespace pw::cocoa::detail
