// The trader's deals, her lines and the scenes of a visit.
#include "flow/trader/trader.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/town_fixture.h"

namespace {

// Calls the deals directly and compares the TDeal they return, which pairs the line she says with
// the state that follows, then checks money and stock.
class TraderTest : public TownTest {
 protected:
  // Fixed prices make the sums below independent of the game's tables. newGame leaves them in
  // place, so a test may start over and still count on them.
  void SetUp() override {
    TownTest::SetUp();
    box_table[2].price = 120;
    trap_table[1].price = 80;
    item_table[4].price = 500;
    item_table[6].price = 95;
    item_table[9].price = 1205;
  }
  // A deal that goes through leads back to the shop menu; the two refusals below keep the player
  // at the list.
  static TDeal done() { return {kLineDealDone, TMainState::kShopMenu}; }
  static TDeal noMoney() { return {kLineNoMoney, TMainState::kList}; }
  static TDeal cannotHold() { return {kLineCannotHold, TMainState::kList}; }
};

// The lines that wait for a click carry the prompt in their own text; the greeting at 0 has none.
TEST_F(TraderTest, HerLinesAreTheShopsOwn) {
  const std::vector<std::string>& l = traderLines();
  ASSERT_EQ(l.size(), 10u);
  EXPECT_EQ(toUtf8(l[0]), "＞スサ\rよう、小僧。元気か？");
  EXPECT_EQ(toUtf8(l[kLineNoMoney]),
            "＞スサ\r金がねぇだと・・・\r顔を洗って出直して来な！！ (please click!)");
  EXPECT_EQ(toUtf8(l[kLineCannotHold]), "＞スサ\rおっと、これ以上は持てねぇよ。 (please click!)");
  EXPECT_EQ(toUtf8(l[kLineDealDone]), "＞スサ\rいつもありがとよ。 (please click!)");
  EXPECT_EQ(toUtf8(shopLabels()[5]), "帰る。");
}

TEST_F(TraderTest, BoxesAndTrapsUpToNineWhileTheMoneyLasts) {
  hero.money = 120;
  EXPECT_EQ(buyBox(2), done());  // exactly the price in hand
  EXPECT_EQ(hero.money, 0);
  EXPECT_EQ(stock.boxes[2], 1);
  EXPECT_EQ(buyBox(2), noMoney());
  EXPECT_EQ(stock.boxes[2], 1);

  hero.money = 10000;
  // The limit of nine looks at the store alone: 9 in store is refused, 8 is accepted and becomes
  // 9, and the money goes from 10000 to 9880.
  stock.boxes[2] = 9;
  dungeon.rooms[0][0].box = 2;  // placed boxes do not count
  EXPECT_EQ(buyBox(2), cannotHold());
  EXPECT_EQ(hero.money, 10000);
  stock.boxes[2] = 8;
  EXPECT_EQ(buyBox(2), done());
  EXPECT_EQ(stock.boxes[2], 9);
  EXPECT_EQ(hero.money, 9880);

  hero.money = 79;
  EXPECT_EQ(buyTrap(1), noMoney());
  hero.money = 80;
  stock.traps[1] = 9;
  EXPECT_EQ(buyTrap(1), cannotHold());
  stock.traps[1] = 0;
  EXPECT_EQ(buyTrap(1), done());
  EXPECT_EQ(stock.traps[1], 1);
  EXPECT_EQ(hero.money, 0);
}

// A treasure counts as owned in store, worn or on show, and any one of these refuses a second,
// with the money untouched.
TEST_F(TraderTest, OneOfEachTreasure) {
  hero.money = 499;
  EXPECT_EQ(buyTreasure(4), noMoney());
  hero.money = 5000;
  struct TCase {
    const char* owned_as;
    // A plain function pointer is enough, since the lambdas capture nothing and change only global
    // state.
    void (*own)();
  } cases[] = {
      {"in store", [] { stock.items[4] = 1; }},
      {"worn", [] { hero.equipped = 4; }},
      {"on show",
       [] {
         dungeon.rooms[1][3].box = 0;
         dungeon.rooms[1][3].treasure = 4;
       }},
  };
  for (const TCase& c : cases) {
    newGame();
    hero.money = 5000;
    c.own();
    EXPECT_EQ(buyTreasure(4), cannotHold()) << c.owned_as;
    EXPECT_EQ(hero.money, 5000) << c.owned_as;
  }
  newGame();
  hero.money = 500;
  EXPECT_EQ(buyTreasure(4), done());
  EXPECT_EQ(stock.items[4], 1);
  EXPECT_EQ(hero.money, 0);
}

TEST_F(TraderTest, SellingMonstersAndTreasures) {
  TMonsterData& m = hut.monsters[1];
  m.picture = 3;
  m.level = 10;
  m.size = 2;
  m.friendship = 51;
  hut.placed[1] = 1;
  dungeon.rooms[0][0].monster = 1;
  hero.money = 9990;
  // The price is 3 * 10 + 10 * 20 + 2 * 10 + 51 / 2, where the half is dropped: 30 + 200 + 20 + 25
  // = 275. The reference m is not used after this, as the sale changes the roster.
  EXPECT_EQ(sellMonster(1), done());
  EXPECT_EQ(hero.money, 9990 + 275);  // no cap on a sale
  EXPECT_EQ(hut.count, 1);
  EXPECT_EQ(dungeon.rooms[0][0].monster, kNone) << "a placed monster leaves its room";

  stock.items[6] = 1;
  stock.items[9] = 1;
  hero.money = 0;
  // The argument counts through the treasures held, not the table: 0 is number 6 and 1 is number
  // 9. A sale brings a tenth of the price rounded down, so 1205 gives 120 and 95 gives 9.
  EXPECT_EQ(sellTreasure(1), done());  // the second treasure held: number 9
  EXPECT_EQ(hero.money, 120);
  EXPECT_EQ(stock.items[9], 0);
  EXPECT_EQ(sellTreasure(0), done());
  EXPECT_EQ(hero.money, 129);
  EXPECT_EQ(sellTreasure(0).line, -1);  // nothing left to sell
}

// A save may hold any amount of money: a deal near either end of the range stops there.
TEST_F(TraderTest, MoneyStaysInRangeWhateverTheSaveHeld) {
  // Level 10 alone is worth 200, far more than the 10 left below INT32_MAX.
  hut.monsters[1].level = 10;
  stock.items[9] = 1;
  // Buying at -100 adds money, so a purchase can run into the upper end too.
  item_table[2].price = -100;  // a broken table
  struct TCase {
    const char* deal;
    int32_t money_before;
    TDeal (*run)();
    int32_t money_after;
  } cases[] = {
      {"treasure sold", INT32_MAX - 10, [] { return sellTreasure(0); }, INT32_MAX},
      {"monster sold", INT32_MAX - 10, [] { return sellMonster(1); }, INT32_MAX},
      {"negative price", INT32_MAX - 10, [] { return buyTreasure(2); }, INT32_MAX},
  };
  for (const TCase& c : cases) {
    hero.money = c.money_before;
    EXPECT_EQ(c.run(), done()) << c.deal;
    EXPECT_EQ(hero.money, c.money_after) << c.deal;
  }
}

// Scene 1 is due from the second visit and scene 3 from the tenth, but an unseen scene 0 goes
// first, even at five visits. New arrivals come on top at stages 5, 9, 12 and 15, with flags apart
// from her scenes: 10 belongs to stage 5 and 12 to stage 12.
TEST_F(TraderTest, AVisitPlaysAtMostOneOfHerScenesAndTheNewArrivals) {
  struct TCase {
    int32_t visits, stage;
    std::vector<int> seen;
    std::vector<std::string> scenes;
  } cases[] = {
      {0, 0, {}, {"アイテム0"}},
      {5, 0, {}, {"アイテム0"}},
      {1, 0, {0}, {}},
      {2, 0, {0}, {"アイテム1"}},
      {9, 0, {0, 1, 2}, {}},
      {10, 0, {0, 1, 2}, {"アイテム3"}},
      {99, 0, {0, 1, 2, 3}, {}},
      {99, 5, {0, 1, 2, 3}, {"アイテム新入荷"}},
      {99, 5, {0, 1, 2, 3, 10}, {}},
      {0, 9, {}, {"アイテム0", "アイテム新入荷"}},
      {0, 12, {0, 12}, {}},
      {0, 15, {0}, {"アイテム新入荷"}},
      {0, 6, {0}, {}},
  };
  for (const TCase& c : cases) {
    newGame();
    hero.shop_visits = c.visits;
    hero.stage = c.stage;
    for (int n : c.seen) hero.shop_scenes[static_cast<size_t>(n)] = 1;
    std::vector<std::string> got;
    for (const std::string& s : takeVisitScenes()) got.push_back(toUtf8(s));
    EXPECT_EQ(got, c.scenes) << "visits " << c.visits << " stage " << c.stage;
    // takeVisitScenes marks what it hands out. A second call may bring another scene that is due,
    // so the test asks only that none comes twice.
    for (const std::string& s : takeVisitScenes())
      EXPECT_EQ(std::count(got.begin(), got.end(), toUtf8(s)), 0) << "each scene plays once";
  }
}

}  // namespace
