// Answers for the open panels from a script, for tests: while one is alive, every panel the
// program shows takes the next answer given here and is written down in `shown`.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cocoa/open_panel.h"
#include "doubles/scripted_answers.h"

namespace pw::cocoa {

class ScriptedPanels : public PanelSeam {
 public:
  // What the user does inside the open panel before answering, given its accessory view
  // (none when it has none), e.g. choose an encoding or type a prefix.
  using Inside = std::function<void(NSView* accessory)>;

  // Answers, taken in the order the program asks for them.
  ScriptedPanels& Choose(const NSString& path, Inside inside = {});  // confirms this path
  ScriptedPanels& Cancel(Inside inside = {});
  // Answers the font panel with this family, size and typeface (empty: the regular one).
  ScriptedPanels& ChooseFont(const NSString& family, float size, const NSString& typeface = {});
  ScriptedPanels& CancelFont();

  // One line per panel: "open files", "open folders" or "open files and folders", then
  // " +create" when it can make folders, " +accessory" when it shows an accessory view and
  // " types a,b" when it takes only some types; a panel for which no answer was next is
  // "unexpected <line>" and is cancelled. The font panel is "font <family>, <typeface>, <size>" of
  // the font it opens on, and an alert, which needs no answer, "alert <message>".
  std::vector<std::string> shown;
  std::vector<std::string> Alerts() const;
  // The folder each open panel started in, in order.
  std::vector<NSString> startFolders;
  bool AllAnswered() const { return answers_.Empty(); }

  bool RunOpenPanel(const NSOpenPanelRequest& request, NSString& chosen) override;
  void RunAlert(const NSString& title, const NSString& message) override;
  bool ChooseFont(NSFontPanelChoice& font) override;

  static std::string Describe(const NSOpenPanelRequest& request);

 private:
  struct Step {
    bool font = false;
    bool confirm = true;
    NSString path;
    Inside inside;
    NSFontPanelChoice chosenFont = {};
  };
  // The next answer when it is of this kind; else the line is written down as unexpected.
  bool Take(bool font, const std::string& line, Step& step);
  ScriptedAnswers<Step> answers_;
  ScopedPanels scope_{*this};
};

}  // namespace pw::cocoa
