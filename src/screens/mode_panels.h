#pragma once
// The hover panels of the window's input modes that the menu screens use: message lines,
// catalog, knowledge and room-kind panels, monster cards, the hut summary and the construction
// menus' lines.
void installMenuPanels();
