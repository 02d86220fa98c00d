#pragma once
// A save killed between writing its temporary file and renaming it (SIGKILL, a power cut)
// leaves save<n>.dat.tmpXXXXXX behind; the old save stays intact. The copy that holds the
// instance lock removes those at start-up, when no other copy can be saving.
#include <string>

// Removes every regular file in `folder` named save<digit>.dat.tmp<anything>; the number
// removed.
int removeStaleSaveTemps(const std::string& folder);
