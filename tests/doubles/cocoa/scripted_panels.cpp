/*
 * Plays the user's part when a test makes the program open a file, font or alert panel. The
 * chaining methods queue one step each; RunOpenPanel and the ChooseFont override later turn the
 * request into a log line and hand it to Take. File and font steps share one queue, so they must
 * be added in the order the panels will appear. Alerts bypass the queue and only reach the log.
 */
#include "doubles/cocoa/scripted_panels.h"

#include "cocoa/qt/qt_access.h"

namespace pw::cocoa {

ScriptedPanels& ScriptedPanels::Choose(const NSString& path, Inside inside) {
  answers_.Add({false, true, path, std::move(inside)});
  return *this;
}

ScriptedPanels& ScriptedPanels::Cancel(Inside inside) {
  answers_.Add({false, false, NSString(), std::move(inside)});
  return *this;
}

ScriptedPanels& ScriptedPanels::ChooseFont(const NSString& family, float size,
                                           const NSString& typeface) {
  // The values follow the order of Step's fields, and the inner braces put typeface before size,
  // unlike the parameters.
  answers_.Add({true, true, NSString(), {}, {family, typeface, size}});
  return *this;
}

ScriptedPanels& ScriptedPanels::CancelFont() {
  answers_.Add({true, false, NSString(), {}});
  return *this;
}

bool ScriptedPanels::Take(bool font, const std::string& line, Step& step) {
  // A step of the other kind stays at the front, so an unexpected panel does not use up the answer
  // queued for a later one.
  return answers_.Take([font](const Step& next) { return next.font == font; }, line, step, shown);
}

bool ScriptedPanels::ChooseFont(NSFontPanelChoice& font) {
  Step step;
  const std::string line = "font " + QStringOf(font.family).toStdString() + ", " +
                           QStringOf(font.typeface).toStdString() + ", " +
                           QString::number(font.size).toStdString();
  // On a cancel or an unexpected panel the caller's font is left as it came in.
  if (!Take(true, line, step) || !step.confirm) return false;
  font = step.chosenFont;
  return true;
}

std::string ScriptedPanels::Describe(const NSOpenPanelRequest& request) {
  std::string line = "open ";
  if (request.canChooseFiles && request.canChooseDirectories)
    line += "files and folders";
  else if (request.canChooseDirectories)
    line += "folders";
  else
    line += "files";
  if (request.canCreateDirectories) line += " +create";
  if (request.accessoryView) line += " +accessory";
  if (!request.anyType) {
    line += " types ";
    for (std::size_t i = 0; i < request.types.size(); ++i) {
      if (i) line += ',';
      line += QStringOf(request.types[i]).toStdString();
    }
  }
  return line;
}

bool ScriptedPanels::RunOpenPanel(const NSOpenPanelRequest& request, NSString& chosen) {
  // Noted before an answer is taken, so cancelled and unexpected panels have an entry too.
  startFolders.push_back(request.directory);
  Step step;
  if (!Take(false, Describe(request), step)) return false;
  // Runs before confirm is looked at, so a panel that will be cancelled can still be acted on. The
  // step has already left the queue, so a panel shown from in here takes the next one.
  if (step.inside) step.inside(request.accessoryView);
  if (!step.confirm) return false;
  chosen = step.path;
  return true;
}

void ScriptedPanels::RunAlert(const NSString&, const NSString& message) {
  shown.push_back("alert " + QStringOf(message).toStdString());
}

std::vector<std::string> ScriptedPanels::Alerts() const {
  std::vector<std::string> alerts;
  // Searching backwards from position 0 can match only at the start of the line; 6 is the length
  // of "alert ".
  for (const std::string& line : shown)
    if (line.rfind("alert ", 0) == 0) alerts.push_back(line.substr(6));
  return alerts;
}

}  // namespace pw::cocoa
