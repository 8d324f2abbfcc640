#pragma once
// The routines run once at a normal exit, in the order they were registered.
#include <vector>

class ExitRoutines {
  public:
    using Routine = void (*)();
    // A routine already in the list is not added again.
    void Register(Routine routine);
    // Runs each routine once; a second call runs nothing.
    void RunAll();
    std::size_t Count() const { return routines_.size(); }

  private:
    std::vector<Routine> routines_;
};
