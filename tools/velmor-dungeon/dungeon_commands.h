#pragma once
// The commands of velmor-dungeon, callable in-process: show, route, rebuild and check.
#include <string>
#include <vector>

// args without the program name. Gives the exit code: 0 done (check: all good), 1 a refused
// or unreadable save, a failed write, a route that does not exist or a check that found
// something, 2 a usage error. What the command prints goes to out, diagnostics to err.
int runDungeonTool(const std::vector<std::string>& args, std::string& out, std::string& err);
