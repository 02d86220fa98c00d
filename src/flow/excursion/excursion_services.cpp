#include "flow/excursion/excursion_context.h"

TExcursionServices gameExcursionServices() { return {heroBattle}; }
