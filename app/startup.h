#pragma once
// The program's life from start-up to exit; returns the exit status.
int RunProgram();
