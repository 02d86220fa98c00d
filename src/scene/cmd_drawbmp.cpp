// "@drawbmp": show the page and wait for a click.
#include "scene/adv_commands.h"
#include "scene/adv_waits.h"

bool advDrawBmp(std::string&) { return advWaitForClick(); }
