#pragma once
// The process's limit of open files raised to the most the system allows it,
// as desktop programs do: the soft limit of a desktop session (often 1,024)
// is the hard one's stand-in for programs that use select(), which this one
// does not. Whatever the result, the program goes on with the limit it has.
void LeverLimiteFichiers();
