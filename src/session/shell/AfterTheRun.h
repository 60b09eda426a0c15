#pragma once
// A write a window makes of its own accord (the choices it keeps when it closes), asked for while a
// run holds the session, would join the run's transaction and go with it if the run fails. It
// waits for the run instead: made when the run's guard lets the session go, or when the program
// quits first. Asked for while no run goes, it is made at once.

#include <functional>

namespace session {

void afterTheRun(std::function<void()> write);

// The guard's side, when its run ends: the writes that waited, in the order they were asked for.
void writeWhatWaitedForTheRun();

}  // namespace session
