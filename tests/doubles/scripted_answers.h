// The queue behind the scripted dialogs of both stand-ins: answers given in advance, taken in
// the order the program asks, each dialog written down in a log as it is shown.
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace pw {

template <class Step>
class ScriptedAnswers {
 public:
  void Add(Step step) { answers_.push_back(std::move(step)); }
  bool Empty() const { return answers_.empty(); }

  // The next answer when matches accepts it, with the line written down in shown; otherwise
  // the line is written down as unexpected and the dialog counts as cancelled.
  template <class Matches>
  bool Take(Matches matches, const std::string& line, Step& step, std::vector<std::string>& shown) {
    if (answers_.empty() || !matches(answers_.front())) {
      shown.push_back("unexpected " + line);
      return false;
    }
    shown.push_back(line);
    step = std::move(answers_.front());
    answers_.pop_front();
    return true;
  }

 private:
  std::deque<Step> answers_;
};

}  // namespace pw
