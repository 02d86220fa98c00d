/*
 * Holds the text arrays shared by screens and empties labels.
 */
#include "screens/screen_texts.h"

std::array<std::string, 9> side_labels;
std::array<std::string, 11> message_lines;

void clearSideLabels() {
  for (std::string& s : side_labels) s.clear();
}
