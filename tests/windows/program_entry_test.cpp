// The program entry: an exception while the main window is made reaches the standard error
// box, a thrown object that is no Exception with an empty message, and the exit code is 0.
#include <gtest/gtest.h>

#include "doubles/vcl/scripted_dialogs.h"
#include "windows/shared/program_entry.h"

namespace {

template <class Thrown>
class FailingWindow : public TForm {
 public:
  explicit FailingWindow(TComponent* owner) : TForm(owner) { throw Thrown(); }
};

struct OutOfPages : Exception {
  OutOfPages() : Exception("no pages") {}
};

TEST(ProgramEntry, ExceptionWhileStartingIsShownAndTheExitCodeIsZero) {
  pw::vcl::ScriptedDialogs dialogs;
  FailingWindow<OutOfPages>* window = nullptr;
  EXPECT_EQ(RunProgram(window), 0);
  FailingWindow<int>* other = nullptr;
  EXPECT_EQ(RunProgram(other), 0);
  EXPECT_EQ(dialogs.Errors(), (std::vector<std::string>{"no pages", ""}));
  EXPECT_EQ(Application->MainForm, nullptr);
  EXPECT_EQ(Application->ComponentCount(), 0);
}

}  // namespace
