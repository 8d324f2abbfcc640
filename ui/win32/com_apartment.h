#pragma once
// COM on the user-interface thread, started when something first needs it (the shell opening a
// page, a screen reader asking for an object) rather than at every start: most runs need
// neither, and starting COM is a good part of a start-up's own work.

// Joins the thread to a single-threaded apartment once; true when COM can be used.
bool EnsureComApartment();

// Leaves the apartment again if this thread joined one; at the program's end.
void LeaveComApartment();
