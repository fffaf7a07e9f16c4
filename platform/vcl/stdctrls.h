// Buttons, labels, one-line edits, the multi-line memo and the string list. Texts are bytes in
// the system's code page; the widgets hold Unicode, converted on every read and write (the
// memo keeps the bytes it read until its text changes).
#pragma once

#include <optional>
#include <vector>

#include "vcl/controls.h"

using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;

class TButton : public TWinControl {
 public:
  explicit TButton(TComponent* AOwner);

  AnsiString Caption() const;
  void SetCaption(const AnsiString& caption);

  // A click gives the button's form this result, which ends a modal showing when not 0.
  TModalResult ModalResult = mrNone;
  // Enter presses the default button of a form, Escape its cancel button.
  bool Default() const { return default_; }
  void SetDefault(bool value);
  bool Cancel = false;

  // A click from the program: the modal result, then OnClick, inside the call.
  void Click();
  TNotifyEvent OnClick;

 private:
  bool default_ = false;
};

// A caption that sizes itself to its text.
class TLabel : public TControl {
 public:
  explicit TLabel(TComponent* AOwner);

  AnsiString Caption() const;
  void SetCaption(const AnsiString& caption);
  void SetBounds(int left, int top, int width, int height) override;
};

// Creates a label owned by owner inside parent at left, top, sized to its caption.
TLabel* NewLabel(TComponent* owner, TWinControl* parent, int left, int top,
                 const AnsiString& caption);

class TEdit : public TWinControl {
 public:
  explicit TEdit(TComponent* AOwner);

  AnsiString Text() const;
  // A different text replaces the old one and raises OnChange before the call returns,
  // also when the box is disabled or read-only; the same text raises nothing.
  void SetText(const AnsiString& text);
  // Raised at once after every change of the text: by the program, or once per edit by the
  // user (a key, a paste, a cut, a deletion).
  TNotifyEvent OnChange;

  // Read-only: takes the focus, not typing. Setting it raises nothing; nor does Enabled.
  bool ReadOnly() const;
  void SetReadOnly(bool readOnly);
};

// A list of lines loaded whole from a file and read back as one text.
class TStringList : public TObject {
 public:
  // Reads the whole file as TMemoLines::LoadFromFile does and cuts its bytes, up to the first
  // zero byte, into lines: CR LF, a lone CR and a lone LF each end a line, and a last line
  // without an end counts too. Raises EFOpenError naming the file when it cannot be read.
  void LoadFromFile(const AnsiString& fileName);
  // The lines in order, each followed by CR LF.
  AnsiString Text() const;
  int Count() const { return static_cast<int>(lines_.size()); }

 private:
  std::vector<AnsiString> lines_;
};

class TMemo;

// The memo's text as lines: loading a file replaces the whole text.
class TMemoLines {
 public:
  explicit TMemoLines(TMemo& memo) : memo_(memo) {}
  // Reads the whole file, opened for reading while others may not lock it for writing;
  // its bytes are kept as they are but for the line breaks: a CR, a CR LF and a lone LF
  // each become CR LF, and a lead byte always takes the byte after it. A file that cannot
  // be opened or read, or is no regular file (a folder, a pipe, a device, a socket), raises
  // EFOpenError naming it without waiting for it, and the text stays as it was.
  void LoadFromFile(const AnsiString& fileName);

 private:
  TMemo& memo_;
};

class TMemo : public TWinControl {
 public:
  explicit TMemo(TComponent* AOwner);

  // The whole text, its lines separated by CR LF.
  AnsiString Text() const;
  // CR LF, a lone CR and a lone LF each start a new line.
  void SetText(const AnsiString& text);
  void Clear();

  TMemoLines Lines{*this};

  void CopyToClipboard();
  void CutToClipboard();
  void PasteFromClipboard();

 private:
  // The text as Text() made it, until the editor's text changes.
  mutable std::optional<AnsiString> text_;
};
