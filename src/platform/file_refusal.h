#pragma once
// Why a file was refused, in the player's words for a message box (CP932), beside
// fileReadText's words for standard error. Boxes put it under the file's path.
#include <cstdint>
#include <string>

#include "platform/files.h"

// "通常のファイルではありません。", "ファイルが大きすぎます（上限 N バイト）。", ...
std::string fileRefusalBoxText(TFileRead result, uint64_t max_bytes = 0);
