// The multi-line text view: its string, and the one font, text colour and background colour
// of the whole text, which are also what newly typed text gets.
#pragma once

#include <memory>
#include <optional>

#include "cocoa/color.h"
#include "cocoa/controls.h"
#include "cocoa/dictionary.h"
#include "cocoa/font.h"

class NSTextView : public NSView {
 public:
  // Starts empty, in the user font at 12, black on white.
  explicit NSTextView(NSRect frame = {});

  // The whole text. A text put in with setString: comes back as it was given, line breaks
  // and all (CR, LF, CR LF and LF CR each show as one line break); once the user has edited
  // it, the text as shown, each line ended by LF.
  NSString string() const;
  void setString(const NSString& text);

  // Nil for the font puts the user font at 12 in its place; nil for a colour shows black
  // text or a white background and is handed back as nil.
  std::shared_ptr<const NSFont> font() const { return font_; }
  void setFont(std::shared_ptr<const NSFont> font);
  std::shared_ptr<const NSColor> textColor() const { return textColor_; }
  void setTextColor(std::shared_ptr<const NSColor> color);
  std::shared_ptr<const NSColor> backgroundColor() const { return backgroundColor_; }
  void setBackgroundColor(std::shared_ptr<const NSColor> color);

  // The attributes newly typed text gets: the font, and the text colour when there is one.
  NSDictionary typingAttributes() const;

 private:
  void ShowColors();
  // The text as setString: gave it or string() made it, until the editor's text changes.
  mutable std::optional<NSString> string_;
  std::shared_ptr<const NSFont> font_;
  std::shared_ptr<const NSColor> textColor_;
  std::shared_ptr<const NSColor> backgroundColor_;
};
