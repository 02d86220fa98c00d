/*
 * Defines the one panel picture that the raid's drawing code shares.
 */
#include "raid/raid_panel.h"

TPicture raid_panel_picture;
