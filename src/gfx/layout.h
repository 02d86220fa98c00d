#pragma once
// Every fixed area of the game's screens, in window pixels. Drawing areas are right and bottom
// exclusive; hit rectangles (the side menu, the slot boxes, the title buttons, the map cells)
// include all four edges, as the hit test reads them.
#include <array>
#include <cstdint>

#include "gfx/picture.h"

// The common menu screen.
inline constexpr TRect kBackgroundArea{60, 60, 732, 556};
inline constexpr TRect kCharacterArea{20, 100, 220, 506};
inline constexpr TRect kCentralPanel{242, 20, 542, 486};
inline constexpr TRect kSideColumn{572, 20, 772, 486};
inline constexpr TRect kMessagePanel{20, 506, 772, 606};
// The day's results and the month's settlement, written over the central panel.
inline constexpr TRect kDayResultsText{242, 20, 542, 486};

// The side menu's nine entries down the side column.
inline constexpr std::array<TRect, 9> kSideMenuRects{{
    {572, 20, 772, 70},
    {572, 71, 772, 120},
    {572, 121, 772, 170},
    {572, 171, 772, 220},
    {572, 221, 772, 270},
    {572, 271, 772, 320},
    {572, 321, 772, 370},
    {572, 371, 772, 420},
    {572, 421, 772, 470},
}};

// The visitor bar of the day's status, under the status text.
inline constexpr int32_t kVisitorBarWidth = 260;
inline constexpr int32_t kVisitorBarHeight = 36;
inline constexpr int32_t kVisitorBarX = 262;
inline constexpr int32_t kVisitorBarY = 430;

// A catalog entry's panel inside the central panel: the goods' picture frame, where the
// picture goes, and the lines of text under it.
inline constexpr TRect kGoodsFrame{257, 35, 367, 145};
inline constexpr int32_t kPanelPictureX = 262;
inline constexpr int32_t kPanelPictureY = 40;
inline constexpr TRect kGoodsNameLine{262, 160, 532, 190};
inline constexpr TRect kGoodsPriceLine{332, 200, 532, 230};
inline constexpr TRect kGoodsPropertyText{262, 240, 532, 476};
// A monster's taller frame and its figures, shared by the catalog's monster entries and the
// monster card; the card's two gauges.
inline constexpr TRect kMonsterFrame{257, 35, 417, 245};
inline constexpr TRect kMonsterText{262, 260, 532, 476};
// The card's eleven lines reach to the foot of the central panel, and its gauges stand at the
// height of the HP and SP lines but start right of the widest figures ("9999/9999"), so no
// number lies under a gauge.
inline constexpr TRect kMonsterCardText{262, 260, 532, 486};
inline constexpr TRect kMonsterHpGauge{426, 313, 520, 323};
inline constexpr TRect kMonsterSpGauge{426, 330, 520, 340};
// The mentor's knowledge panel and the construction screen's room-kind panel.
inline constexpr TRect kKnowledgeText{262, 260, 532, 476};
inline constexpr TRect kRoomKindArea{120, 37, 420, 503};
inline constexpr TRect kRoomKindText{140, 277, 410, 493};

// The title screen's two buttons.
inline constexpr std::array<TRect, 2> kTitleButtons{{{130, 476, 290, 516}, {470, 476, 630, 516}}};
// The enhanced look's hint of the options key, in the title's bottom right corner.
inline constexpr TRect kTitleOptionsHint{640, 590, 790, 612};

// The slot screen: the grey panel and the three slot boxes, which are also their hit
// rectangles.
inline constexpr TRect kSlotPanel{130, 130, 662, 410};
inline constexpr std::array<TRect, 3> kSlotBoxes{{
    {140, 140, 652, 213},
    {140, 233, 652, 307},
    {140, 327, 652, 400},
}};

// The autosave's box under the slot panel, on the continue screen only, when there is one.
inline constexpr TRect kAutosavePanel{130, 420, 662, 466};
inline constexpr TRect kAutosaveBox{140, 426, 652, 460};

// The options screen over whatever the window shows: its panel and twelve rows.
inline constexpr TRect kOptionsPanel{196, 30, 596, 586};
inline constexpr int32_t kOptionsFirstRow = 74;
inline constexpr int32_t kOptionsRowStep = 40;

// The dungeon screens: the floor map, panel D under it, the side column and the header box.
inline constexpr TRect kFloorMapArea{15, 15, 525, 525};
inline constexpr TRect kDungeonPanelD{20, 540, 520, 596};
inline constexpr TRect kDungeonHeaderBox{542, 506, 772, 596};

// A room's contents screen beside its placement menu: the trap, box, treasure and monster with
// their pictures and texts, the monster's gauges, and the stairs line.
inline constexpr TRect kRoomContentsArea{120, 37, 420, 503};
inline constexpr TRect kContentsTrapPicture{125, 42, 175, 92};
inline constexpr TRect kContentsTrapText{180, 42, 415, 142};
inline constexpr TRect kContentsBoxPicture{125, 147, 175, 197};
inline constexpr TRect kContentsTreasurePicture{125, 202, 175, 252};
inline constexpr TRect kContentsBoxText{180, 147, 415, 297};
inline constexpr TRect kContentsMonsterPicture{125, 302, 200, 402};
inline constexpr TRect kContentsMonsterText{205, 302, 415, 452};
// The gauges keep their rows beside the HP and SP lines, right of the widest figures.
inline constexpr TRect kContentsHpGauge{346, 352, 410, 357};
inline constexpr TRect kContentsSpGauge{346, 372, 410, 377};
inline constexpr TRect kContentsStairsText{125, 457, 415, 498};
// The placement panel of the room under the pointer fills the side column; its monster's
// gauges, beside the HP and SP lines and right of the widest figures.
inline constexpr TRect kPlacementHpGauge{712, 70, 767, 75};
inline constexpr TRect kPlacementSpGauge{712, 90, 767, 95};

// The floor map's 20 x 20 cells, numbered column x 20 + row: 24-pixel squares on a 25-pixel
// pitch from (21, 21), edges included.
inline constexpr int32_t kFloorColumns = 20;
inline constexpr int32_t kFloorRows = 20;
inline constexpr int32_t kFloorCells = kFloorColumns * kFloorRows;
constexpr TRect floorCellRect(int32_t cell) {
  const int32_t column = cell / kFloorRows, row = cell % kFloorRows;
  return {21 + 25 * column, 21 + 25 * row, 45 + 25 * column, 45 + 25 * row};
}

// The hero's battle: the window over the status screen with the place picture inside it, the
// monster, and the hero's name and gauges under the window.
inline constexpr TRect kBattleWindow{100, 100, 510, 410};
inline constexpr int32_t kBattlePlaceX = 105;
inline constexpr int32_t kBattlePlaceY = 105;
inline constexpr TRect kBattleMonster{230, 155, 380, 355};
inline constexpr TRect kBattleStatusText{50, 430, 522, 500};
inline constexpr TRect kBattleHpGauge{90, 460, 520, 470};
inline constexpr TRect kBattleSpGauge{90, 477, 520, 487};
// The enhanced look's enemy box above the battle window, and the hero's losses beside his HP.
inline constexpr TRect kBattleEnemyBox{100, 56, 510, 96};
inline constexpr TRect kBattleEnemyName{108, 58, 502, 78};
inline constexpr TRect kBattleEnemyHpGauge{108, 83, 502, 91};
inline constexpr int32_t kBattleHeroLossX = 440;
inline constexpr int32_t kBattleHeroLossY = 428;

// The raid screen: the map frame, the strip under it, the right-hand panel with the party's
// portrait, the visitor cards (90 pixels apart) with their gauges, the room box with its
// monster's gauges, the picture box of the events with the spots of what is laid over it, and
// the message box in the middle with its animation area and text strip.
inline constexpr TRect kRaidMapFrame{15, 15, 525, 525};
inline constexpr TRect kRaidUnderMap{20, 540, 520, 596};
inline constexpr TRect kRaidRightPanel{542, 20, 772, 596};
inline constexpr TRect kRaidPortrait{547, 25, 767, 125};
inline constexpr TRect kRaidCards{547, 130, 767, 410};
inline constexpr TRect kRaidCard{547, 130, 767, 220};
inline constexpr int32_t kRaidCardPitch = 90;
inline constexpr TRect kRaidCardHpGauge{587, 165, 762, 170};
inline constexpr TRect kRaidCardSpGauge{587, 185, 762, 190};
inline constexpr TRect kRaidRoomBox{547, 420, 767, 591};
inline constexpr TRect kRaidRoomHpGauge{587, 495, 762, 500};
inline constexpr TRect kRaidRoomSpGauge{587, 510, 762, 515};
inline constexpr TRect kRaidPictureBox{120, 60, 420, 160};
inline constexpr TRect kRaidLaySmall{148, 75, 218, 145};  // a trap's or a treasure's picture
inline constexpr TRect kRaidLayMonster{158, 60, 233, 160};
inline constexpr TRect kRaidMiddleBox{70, 210, 470, 410};
inline constexpr TRect kRaidLowBox{20, 540, 520, 596};
inline constexpr TRect kRaidStage{75, 215, 465, 365};  // the panel picture under the strips
// Three lines of size 10 under the figures: reaching up over the floor's last rows and down to
// the box's edge, so that the third line of a trap's or a treasure's message shows too.
inline constexpr TRect kRaidMessageText{75, 360, 465, 410};
// The enhanced look's fight log: a dark strip over the same place, the text inset in it.
inline constexpr TRect kRaidLogPanel{72, 358, 468, 409};
inline constexpr TRect kRaidLogText{78, 360, 464, 409};
inline constexpr TRect kRaidMapBand{0, 0, 520, 20};  // copied back with the map while walking
// The enhanced look's lines in the grey under the panels: the hurry gesture, and the speed.
inline constexpr TRect kRaidHintLine{20, 598, 520, 616};
inline constexpr TRect kRaidSpeedLine{547, 598, 772, 616};
inline constexpr int32_t kRaidFigureW = 25;
inline constexpr int32_t kRaidFigureH = 40;
// The walking figure stands on its cell: one cell wide, 40 pixels high.
constexpr TRect raidFigureRect(int32_t column, int32_t row) {
  return {25 * column + 21, 25 * row + 6, 25 * column + 46, 25 * row + 46};
}

// The enhanced look's help: the "？" button on the status panel and the page over the screen.
inline constexpr TRect kHelpButton{510, 24, 536, 50};
inline constexpr TRect kHelpPanel{40, 28, 752, 588};
inline constexpr TRect kHelpText{66, 46, 728, 546};
inline constexpr TRect kHelpFooter{66, 552, 728, 580};
