/*
 * Answers the program's dialogs in tests from one queue of steps, each tagged with a kind. The
 * chaining methods build steps through the private Add; the overrides that need an answer compose
 * a log line and call Take, which yields a step only if the front one has the right kind. Message
 * and error boxes go straight to the log. A modal form is run even when no answer matches, because
 * it has to be closed from inside its own showing.
 */
#include "doubles/vcl/scripted_dialogs.h"

#include "vcl/forms.h"

namespace pw::vcl {

ScriptedDialogs& ScriptedDialogs::Add(Step step) {
  answers_.Add(std::move(step));
  return *this;
}

ScriptedDialogs& ScriptedDialogs::OpenFile(const AnsiString& fileName) {
  // Fields not named keep Step's defaults, so confirm stays true here.
  return Add({.kind = Kind::kOpen, .fileName = fileName});
}
ScriptedDialogs& ScriptedDialogs::CancelOpenFile() {
  return Add({.kind = Kind::kOpen, .confirm = false});
}
ScriptedDialogs& ScriptedDialogs::ChooseFont(std::function<void(TFont&)> change) {
  return Add({.kind = Kind::kFont, .font = std::move(change)});
}
ScriptedDialogs& ScriptedDialogs::CancelFont() {
  return Add({.kind = Kind::kFont, .confirm = false});
}
ScriptedDialogs& ScriptedDialogs::ChooseFolder(std::vector<AnsiString> typed) {
  return Add({.kind = Kind::kFolder, .paths = std::move(typed)});
}
ScriptedDialogs& ScriptedDialogs::CancelFolder() {
  return Add({.kind = Kind::kFolder, .confirm = false});
}
ScriptedDialogs& ScriptedDialogs::Answer(bool yes) {
  return Add({.kind = Kind::kAsk, .confirm = yes});
}
ScriptedDialogs& ScriptedDialogs::Modal(std::function<void(TForm&)> act) {
  return Add({.kind = Kind::kModal, .act = std::move(act)});
}

bool ScriptedDialogs::Take(Kind kind, const std::string& line, Step& step) {
  // On a mismatch the front step stays queued, so it blocks later dialogs of other kinds and
  // AllAnswered stays false.
  return answers_.Take([kind](const Step& next) { return next.kind == kind; }, line, step, shown);
}

std::vector<std::string> ScriptedDialogs::Texts(const std::string& prefix) const {
  std::vector<std::string> texts;
  for (const std::string& line : shown)
    if (line.compare(0, prefix.size(), prefix) == 0) texts.push_back(line.substr(prefix.size()));
  return texts;
}

bool ScriptedDialogs::OpenFile(const AnsiString& filter, AnsiString& fileName) {
  Step step;
  if (!Take(Kind::kOpen, "open " + filter, step) || !step.confirm) return false;
  fileName = step.fileName;
  return true;
}

bool ScriptedDialogs::ChooseFont(TFont& font) {
  Step step;
  if (!Take(Kind::kFont, "font " + font.Name, step) || !step.confirm) return false;
  // The change edits the program's font in place; without one the dialog confirms the font
  // unchanged.
  if (step.font) step.font(font);
  return true;
}

bool ScriptedDialogs::ChooseFolder(const AnsiString& start, bool,
                                   const std::function<bool(const AnsiString&)>& accept,
                                   AnsiString& chosen) {
  Step step;
  if (!Take(Kind::kFolder, "folder " + start, step) || !step.confirm) return false;
  // With paths "a" and "b" and an accept that refuses "a", accept is called twice and chosen
  // becomes "b". If every path is refused, or the list is empty, chosen is left alone and the
  // result is a cancel.
  for (const AnsiString& path : step.paths) {
    if (accept(path)) {
      chosen = path;
      return true;
    }
  }
  return false;
}

bool ScriptedDialogs::AskYesNo(const AnsiString& text) {
  Step step;
  // A scripted "no" and a missing answer both return false; only the "unexpected" line in the log
  // tells them apart.
  return Take(Kind::kAsk, "ask " + text, step) && step.confirm;
}

void ScriptedDialogs::ShowMessage(const AnsiString& text) { shown.push_back("message " + text); }

void ScriptedDialogs::ShowError(const AnsiString& text) { shown.push_back("error " + text); }

TModalResult ScriptedDialogs::ShowModal(TForm& form) {
  Step step;
  // Kept rather than returned on, since an unanswered form still has to run and be closed.
  const bool answered = Take(Kind::kModal, "modal " + form.Caption(), step);
  return form.RunModal([this, answered, &step](TForm& shownForm) {
    // Closes the form however the act ends, so that a test never waits on it.
    struct CloseIfOpen {
      ScriptedDialogs& script;
      TForm& form;
      bool answered;
      ~CloseIfOpen() {
        // A result set by the act stands; only a form still at mrNone is closed here, also when
        // the act throws.
        if (form.ModalResult() != mrNone) return;
        // An unanswered form already has its "unexpected" line, so it gets no second one.
        if (answered) script.shown.push_back("left open " + form.Caption());
        form.SetModalResult(mrCancel);
      }
    } closer{*this, shownForm, answered};
    if (answered && step.act) step.act(shownForm);
  });
}

}  // namespace pw::vcl
