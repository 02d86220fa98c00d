#include "velmor-lint/raid_text_rules.h"

#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/fonts.h"
#include "raid/raid_texts.h"
#include "state/data_tables.h"
#include "state/table_image.h"
#include "text/cp932.h"

namespace {
// The raid's middle message box is 400 pixels wide and shows its text at 15 points in the
// default face; the text's black outline takes a pixel on each side.
constexpr int32_t kIntroWidth = 400 - 2;
constexpr int32_t kIntroSize = 15;
}  // namespace

void checkRaidIntros(const TLintInput& in, const TLintFacts&, TLintReport& report) {
  // Read quietly: a table that cannot be read is the table checker's to report.
  std::vector<uint8_t> bytes;
  std::vector<TPartyData> parties;
  TTableImageInfo info;
  if (readFileBounded(in.data_dir + "/partydata.dat", kTableFileLimit, bytes) != TFileRead::Ok ||
      parseTableImage(bytes, kPartyCapacity, parties, info) != TTableParse::Ok)
    return;
  for (size_t i = 0; i < parties.size(); ++i) {
    const TPartyData& party = parties[i];
    if (party.name.empty()) continue;
    const std::string text = introText(party);
    size_t start = 0;
    while (start <= text.size()) {
      const size_t end = std::min(text.find('\r', start), text.size());
      int32_t w = 0, h = 0;
      const std::string line = toUtf8(text.substr(start, end - start));
      if (measureText("", kIntroSize, false, line, w, h) && w > kIntroWidth)
        report.atEntry("partydata.dat", static_cast<int>(i), toUtf8(party.name),
                       "its raid introduction has a line " + std::to_string(w) +
                           " pixels wide, wider than the raid's message box (" +
                           std::to_string(kIntroWidth) + "): break the description with \\r");
      start = end + 1;
    }
  }
}
