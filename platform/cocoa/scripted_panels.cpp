/*
 * Answers open panels from a queue filled beforehand by Choose and Cancel, first in, first out,
 * and logs each panel and alert as a line in shown. Alerts picks the alert lines out of that log
 * again.
 */
#include "scripted_panels.h"

namespace pw::cocoa {

ScriptedPanels& ScriptedPanels::Choose(const NSString& path, Inside inside) {
  answers_.push_back({true, path, std::move(inside)});
  return *this;
}

ScriptedPanels& ScriptedPanels::Cancel(Inside inside) {
  answers_.push_back({false, NSString(), std::move(inside)});
  return *this;
}

std::string ScriptedPanels::Describe(const NSOpenPanelRequest& request) {
  std::string line = "open ";
  if (request.canChooseFiles && request.canChooseDirectories) line += "files and folders";
  else if (request.canChooseDirectories) line += "folders";
  else line += "files";
  if (request.canCreateDirectories) line += " +create";
  if (request.accessoryView) line += " +accessory";
  if (!request.anyType) {
    line += " types ";
    for (std::size_t i = 0; i < request.types.size(); ++i)
      line += (i ? "," : "") + request.types[i].qString().toStdString();
  }
  return line;
}

bool ScriptedPanels::RunOpenPanel(const NSOpenPanelRequest& request, NSString& chosen) {
  const std::string line = Describe(request);
  if (answers_.empty()) {
    // With no answer left, the panel is logged as unexpected and ends like a cancelled one.
    shown.push_back("unexpected " + line);
    return false;
  }
  shown.push_back(line);
  // The step is taken off the queue before its callback runs, so the callback may itself queue
  // answers or open a panel.
  Step step = std::move(answers_.front());
  answers_.pop_front();
  // The callback runs before a cancel too.
  if (step.inside) step.inside(request.accessoryView);
  if (!step.confirm) return false;
  chosen = step.path;
  return true;
}

void ScriptedPanels::RunAlert(const NSString&, const NSString& message) {
  shown.push_back("alert " + message.qString().toStdString());
}

std::vector<std::string> ScriptedPanels::Alerts() const {
  std::vector<std::string> alerts;
  // Searching backwards from position 0 matches only at the start; 6 is the prefix's length.
  for (const std::string& line : shown)
    if (line.rfind("alert ", 0) == 0) alerts.push_back(line.substr(6));
  return alerts;
}

}  // namespace pw::cocoa
