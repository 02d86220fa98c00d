#pragma once
// velmor-fuzz saves [--seed N] [--cases N] [--jobs N] [--timeout S] [--runner BIN]
//                   [--data DIR] [--dir FOLDER] [--as-is] SAVE...
// The save campaign from the command line. Gives the exit code: 0 when no case failed.
int saveCampaignCommand(int argc, char** argv);
