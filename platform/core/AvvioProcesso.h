// What the process sets up for itself before anything else runs.
#pragma once

// Lets a write past the system's file-size limit fail like any other write: by default that limit ends the whole
// program with a signal, losing what the user typed without a word. With the signal ignored the write returns
// an error, the atomic writer leaves the old file as it was, and the window says why.
void preparaProcesso();
