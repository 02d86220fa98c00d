#pragma once
// Every scene the game's code plays, by file. The callers build these labels themselves
// (a kind word and a number, a stage name); the lint checks that each file has them all.
#include <string>
#include <vector>

struct TCalledScenes {
  std::string file;                 // the scene file's name in the data folder
  std::vector<std::string> labels;  // UTF-8
};

std::vector<TCalledScenes> calledScenes();
