/*
 * Turns the day rows of a set of games into SVG text and writes it to a file. plotSvg lays the
 * entries of kSeries out in a grid two panels wide; for each, drawPanel makes one pass over the
 * rows to find the ranges, rounds them to whole tick steps, and then draws frame, ticks and curves
 * through the same two mapping functions. All games in a panel share its axes, so their curves can
 * be compared.
 */
#include "plot_svg.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

// A panel's heading and the way to get its value from a day's row; a new curve needs an entry in
// kSeries.
struct TSeries {
  const char* title;
  std::function<int64_t(const TDayRow&)> value;
};

const std::array<TSeries, 4> kSeries{{
    {"money", [](const TDayRow& r) { return r.money; }},
    {"reputation", [](const TDayRow& r) { return r.reputation; }},
    {"anger", [](const TDayRow& r) { return r.anger; }},
    {"stage", [](const TDayRow& r) { return r.stage; }},
}};

constexpr int32_t kPanelW = 460, kPanelH = 280;
// The margins hold the text: the title above, the day labels and the word below, the value labels
// on the left.
constexpr int32_t kLeft = 64, kRight = 16, kTop = 30, kBottom = 36;
constexpr int32_t kTicks = 5;

// Used in turn by a game's place in the list, so the eleventh game has the first one's colour
// again.
const std::array<const char*, 10> kColours{"#1f77b4", "#ff7f0e", "#2ca02c", "#d62728", "#9467bd",
                                           "#8c564b", "#e377c2", "#7f7f7f", "#bcbd22", "#17becf"};

// A tick step of 1, 2 or 5 times a power of ten that cuts `span` into about kTicks parts.
double tickStep(double span) {
  // Also keeps log10 away from zero and negative numbers.
  if (span <= 0) return 1;
  const double raw = span / kTicks;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  // A span of 1200 gives raw 240 and power 100, so the step is 500; a span of 37 gives raw 7.4 and
  // falls through to 10. The step is at least 1 because the labels are whole numbers.
  for (double m : {1.0, 2.0, 5.0})
    if (raw <= m * power) return std::max(1.0, m * power);
  return std::max(1.0, 10 * power);
}

struct TRange {
  double lo = 0, hi = 1;
};

void drawPanel(std::ostringstream& o, const TSeries& series, const std::vector<TPlottedGame>& games,
               int32_t x0, int32_t y0) {
  // Starting from 0 to 1 keeps zero on both axes and leaves a range to divide by when no game has
  // rows.
  TRange xs{0, 1}, ys{0, 1};
  for (const TPlottedGame& g : games)
    for (const TDayRow& r : g.rows) {
      xs.hi = std::max(xs.hi, static_cast<double>(r.day));
      ys.lo = std::min(ys.lo, static_cast<double>(series.value(r)));
      ys.hi = std::max(ys.hi, static_cast<double>(series.value(r)));
    }
  const double xstep = tickStep(xs.hi - xs.lo), ystep = tickStep(ys.hi - ys.lo);
  // Widens the ends to whole steps so that ticks fall on both edges: values from -30 to 250 have
  // step 100 and give an axis from -100 to 300.
  xs.hi = std::ceil(xs.hi / xstep) * xstep;
  ys.lo = std::floor(ys.lo / ystep) * ystep;
  ys.hi = std::ceil(ys.hi / ystep) * ystep;
  if (ys.hi <= ys.lo) ys.hi = ys.lo + ystep;

  const int32_t pw = kPanelW - kLeft - kRight, ph = kPanelH - kTop - kBottom;
  const int32_t left = x0 + kLeft, top = y0 + kTop, bottom = top + ph;
  // With days 0 to 40 in the first panel, day 10 lies at 64 + 0.25 * 380 = 159.
  const auto px = [&](double d) { return left + (d - xs.lo) / (xs.hi - xs.lo) * pw; };
  // Subtracted from the bottom, as y grows downwards in SVG.
  const auto py = [&](double v) { return bottom - (v - ys.lo) / (ys.hi - ys.lo) * ph; };

  o << "<g>\n<text x=\"" << left << "\" y=\"" << y0 + 18 << "\" class=\"title\">" << series.title
    << "</text>\n";
  o << "<rect x=\"" << left << "\" y=\"" << top << "\" width=\"" << pw << "\" height=\"" << ph
    << "\" class=\"frame\"/>\n";
  for (double d = xs.lo; d <= xs.hi + 1e-9; d += xstep) {
    o << "<line x1=\"" << px(d) << "\" y1=\"" << bottom << "\" x2=\"" << px(d) << "\" y2=\""
      << bottom + 4 << "\" class=\"tick\"/>";
    o << "<text x=\"" << px(d) << "\" y=\"" << bottom + 16 << "\" class=\"xlabel\">"
      << std::llround(d) << "</text>\n";
  }
  for (double v = ys.lo; v <= ys.hi + 1e-9; v += ystep) {
    o << "<line x1=\"" << left - 4 << "\" y1=\"" << py(v) << "\" x2=\"" << left << "\" y2=\""
      << py(v) << "\" class=\"tick\"/>";
    o << "<text x=\"" << left - 6 << "\" y=\"" << py(v) + 4 << "\" class=\"ylabel\">"
      << std::llround(v) << "</text>\n";
  }
  o << "<text x=\"" << left + pw / 2 << "\" y=\"" << bottom + 32
    << "\" class=\"xlabel\">day</text>\n";
  for (size_t i = 0; i < games.size(); ++i) {
    // The panels have no legend; the seed is kept as an attribute, by which a curve can be told in
    // the file.
    o << "<polyline class=\"game\" data-seed=\"" << games[i].seed << "\" stroke=\""
      << kColours[i % kColours.size()] << "\" points=\"";
    for (const TDayRow& r : games[i].rows)
      o << px(static_cast<double>(r.day)) << "," << py(static_cast<double>(series.value(r))) << " ";
    o << "\"/>\n";
  }
  o << "</g>\n";
}

}  // namespace

std::string plotSvg(const std::vector<TPlottedGame>& games) {
  std::ostringstream o;
  // Fixed notation with one decimal keeps coordinates short and free of exponents.
  o.setf(std::ios::fixed);
  o.precision(1);
  const int32_t width = 2 * kPanelW, height = 2 * kPanelH;
  o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
    << "\" viewBox=\"0 0 " << width << " " << height << "\">\n"
    << "<style>text{font:11px sans-serif}.title{font-weight:bold}.xlabel{text-anchor:middle}"
       ".ylabel{text-anchor:end}.frame{fill:none;stroke:#444}.tick{stroke:#444}"
       ".game{fill:none;stroke-width:1.2;stroke-opacity:0.8}</style>\n"
    << "<rect width=\"" << width << "\" height=\"" << height << "\" fill=\"#fff\"/>\n";
  // Panels fill row by row: s = 3 gives column 1, row 1, at offset 460, 280.
  for (size_t s = 0; s < kSeries.size(); ++s)
    drawPanel(o, kSeries[s], games, static_cast<int32_t>(s % 2) * kPanelW,
              static_cast<int32_t>(s / 2) * kPanelH);
  o << "</svg>\n";
  return o.str();
}

bool writePlotSvg(const std::string& file, const std::vector<TPlottedGame>& games,
                  std::string& why) {
  std::ofstream out(file, std::ios::binary);
  out << plotSvg(games);
  // Closed before the check, so that an error in writing out the last buffered bytes is noticed
  // too.
  out.close();
  if (!out) why = "cannot write " + file;
  return static_cast<bool>(out);
}
