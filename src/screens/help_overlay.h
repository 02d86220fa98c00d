#pragma once
// The help pages as an overlay: opened by F1 at any wait, by the options screen's help row and
// by the "？" of the status panel. A click turns the page, a right click (or the last page's
// click, or F1 again) closes them; the wait under them goes on as it was (see overlay_scope.h).
void openHelpOverlay();
