#include "plot_svg.h"

#include <fstream>

std::string plotSvg(const std::vector<TPlottedGame>& games) {
  (void)games;
  return "<svg xmlns=\"http://www.w3.org/2000/svg\"/>\n";
}

bool writePlotSvg(const std::string& file, const std::vector<TPlottedGame>& games,
                  std::string& why) {
  std::ofstream out(file, std::ios::binary);
  out << plotSvg(games);
  if (!out) why = "cannot write " + file;
  return static_cast<bool>(out);
}
