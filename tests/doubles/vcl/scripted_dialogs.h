// Answers for the dialog seam from a script, for tests: while one is alive, every dialog
// the program shows takes the next answer given here and is written down in `shown`.
#pragma once

#include <string>
#include <vector>

#include "doubles/scripted_answers.h"
#include "vcl/dialog_seam.h"

namespace pw::vcl {

class ScriptedDialogs : public DialogSeam {
 public:
  ScriptedDialogs() = default;

  // Answers, taken in the order the program asks for them.
  ScriptedDialogs& OpenFile(const AnsiString& fileName);  // confirms with this name
  ScriptedDialogs& CancelOpenFile();
  ScriptedDialogs& ChooseFont(std::function<void(TFont&)> change = {});  // confirms
  ScriptedDialogs& CancelFont();
  // Presses OK on each path in turn until one is accepted; cancels when none is.
  ScriptedDialogs& ChooseFolder(std::vector<AnsiString> typed);
  ScriptedDialogs& CancelFolder();
  ScriptedDialogs& Answer(bool yes);
  // Acts on the modal form from inside its showing; a form the act leaves open is
  // closed, which is written down as "left open".
  ScriptedDialogs& Modal(std::function<void(TForm&)> act);

  // One line per dialog shown: "open <filter>", "font <name>", "folder <start>",
  // "ask <text>", "message <text>", "error <text>", "modal <caption>"; a dialog for which
  // no answer of its kind was next is "unexpected <line>" and is cancelled.
  std::vector<std::string> shown;
  // The texts of the message boxes, and of the error boxes, in order.
  std::vector<std::string> Messages() const { return Texts("message "); }
  std::vector<std::string> Errors() const { return Texts("error "); }
  bool AllAnswered() const { return answers_.Empty(); }

  bool OpenFile(const AnsiString& filter, AnsiString& fileName) override;
  bool ChooseFont(TFont& font) override;
  bool ChooseFolder(const AnsiString& start, bool allowCreate,
                    const std::function<bool(const AnsiString&)>& accept,
                    AnsiString& chosen) override;
  bool AskYesNo(const AnsiString& text) override;
  void ShowMessage(const AnsiString& text) override;
  void ShowError(const AnsiString& text) override;
  TModalResult ShowModal(TForm& form) override;

 private:
  enum class Kind { kOpen, kFont, kFolder, kAsk, kModal };
  struct Step {
    Kind kind = Kind::kOpen;
    bool confirm = true;
    AnsiString fileName = {};
    std::function<void(TFont&)> font = {};
    std::vector<AnsiString> paths = {};
    std::function<void(TForm&)> act = {};
  };
  ScriptedDialogs& Add(Step step);
  // The next answer when it is of this kind; else the line is written down as unexpected.
  bool Take(Kind kind, const std::string& line, Step& step);
  std::vector<std::string> Texts(const std::string& prefix) const;

  ScriptedAnswers<Step> answers_;
  ScopedDialogs scope_{*this};
};

}  // namespace pw::vcl
