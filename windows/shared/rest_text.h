// The remaining text of a run: the text taken at the start, and how much of its front the
// pages made so far have consumed. Dropping the front moves an offset, so a page costs the
// same whatever the text's size.
#pragma once

#include <string>
#include <string_view>

class RestText {
 public:
  RestText() = default;
  explicit RestText(std::string text) : text_(std::move(text)) {}

  std::string_view View() const { return std::string_view(text_).substr(start_); }
  std::size_t Length() const { return text_.size() - start_; }
  bool IsEmpty() const { return Length() == 0; }
  void DropFront(std::size_t bytes) { start_ += bytes < Length() ? bytes : Length(); }

 private:
  std::string text_;
  std::size_t start_ = 0;
};
