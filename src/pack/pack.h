#pragma once
// Reading picture and sound packs. Paths are game paths: base_folder + "\data\pic3.dat".
// Every failure shows the pack's own message box and gives false.
#include <cstdint>
#include <string>
#include <vector>

// stream == nullptr reports "メモリーストリームが初期化されていません".
bool bm_packRead(const std::string& path, int32_t n, std::vector<uint8_t>* stream,
                 std::string& name);
bool bm_packList(const std::string& path, std::vector<std::string>& list, int32_t& count);
// Writes entry n beside target (see the pack notes); name is "0" when the entry cannot be read.
void bm_packToFile(const std::string& path, int32_t n, const std::string& target,
                   std::string& name);
