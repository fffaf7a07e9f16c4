// A seam: the one implementation of an interface in force, which a test replaces for a while.
#pragma once

namespace pw {

// Puts an implementation of Seam in force for its own lifetime and then restores the one in
// force before it; made and ended in nested order, as scopes are.
template <class Seam>
class ScopedSeam {
 public:
  explicit ScopedSeam(Seam& seam) : previous_(current_) { current_ = &seam; }
  ~ScopedSeam() { current_ = previous_; }
  ScopedSeam(const ScopedSeam&) = delete;
  ScopedSeam& operator=(const ScopedSeam&) = delete;

  // The seam in force: the one of the innermost ScopedSeam alive, else real.
  static Seam& InForce(Seam& real) { return current_ ? *current_ : real; }

 private:
  static inline Seam* current_ = nullptr;
  Seam* previous_;
};

}  // namespace pw
