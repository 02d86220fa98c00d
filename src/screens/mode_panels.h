#pragma once
// The hover panels that the menu screens hand to their waits (a TPanelScope of
// input/mode_hooks.h around the wait): message lines, catalog, knowledge and room-kind panels,
// monster cards, the hut summary and the construction menus' lines. Each screen picks its own,
// so a panel lives only as long as the wait of the screen it belongs to.
#include <cstdint>

#include "input/mode_hooks.h"

// Line i + 1 of message_lines in the message panel (line 0 while no entry is under the pointer).
TModePanel messageLinesPanel();
// The destination lists' lines: line i for entries 0..6, the prompt of line 8 otherwise.
TModePanel destinationLinesPanel();
// The construction menus' lines, in the dungeon screen's panel D.
TModePanel dungeonLinesPanel();
// The catalog's entry panel of the list kind in force.
TModePanel catalogListPanel();
TModePanel knowledgeListPanel();
TModePanel roomKindListPanel();
// The card of a monster that lies in no room, for the placement list.
TModePanel waitingMonsterPanel();
// The roster's cards; entries past the roster show spare_kind (the kind just captured, -1 for
// none).
TModePanel rosterPanel(int32_t spare_kind);
// The information menu's monster list: the hut summary while no entry is under the pointer.
TModePanel monsterListPanel();
