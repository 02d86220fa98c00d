/*
 * Builds, one scene file after another, the labels that must exist in each; the scene lint walks
 * this list. Families of labels come from loops, single ones are written out.
 */
#include "scene/scene_labels.h"

#include "platform/data_files.h"

namespace {
// Counts from 0 without padding: "サイド" with count 2 gives サイド0 and サイド1.
void numbered(std::vector<std::string>& out, const std::string& word, int count) {
  for (int i = 0; i < count; ++i) out.push_back(word + std::to_string(i));
}
}  // namespace

std::vector<TCalledScenes> calledScenes() {
  std::vector<TCalledScenes> all;
  {
    TCalledScenes base{dataFileName(kBaseScenes), {"プロローグ"}};
    // Gives twelve labels, story1-1 to story4-3.
    for (int chapter = 1; chapter <= 4; ++chapter)
      for (int part = 1; part <= 3; ++part)
        base.labels.push_back("story" + std::to_string(chapter) + "-" + std::to_string(part));
    numbered(base.labels, "サイド", 2);
    base.labels.push_back("エンディング1");
    // These run from 1 to 3, so numbered(), which starts at 0, would give the wrong names.
    for (int i = 1; i <= 3; ++i) base.labels.push_back("ゲームオーバー" + std::to_string(i));
    all.push_back(base);
  }
  TCalledScenes item{dataFileName(kItemScenes), {}};
  numbered(item.labels, "アイテム", 4);
  item.labels.push_back("アイテム新入荷");
  all.push_back(item);
  TCalledScenes place{dataFileName(kItemPlaceScenes), {}};
  numbered(place.labels, "遺跡", 10);
  all.push_back(place);
  TCalledScenes mentor{dataFileName(kAituScenes), {}};
  numbered(mentor.labels, "アイツ", 2);
  mentor.labels.push_back("アイツ新入荷");
  all.push_back(mentor);
  all.push_back({dataFileName(kWalkScenes), {"散歩メイン"}});
  TCalledScenes visitors{dataFileName(kStrengeScenes), {}};
  // Three families of ten, each ending in 0 to 9, then four guests, 0 to 3.
  numbered(visitors.labels, "盗賊", 10);
  numbered(visitors.labels, "魔物", 10);
  numbered(visitors.labels, "冒険者", 10);
  numbered(visitors.labels, "ゲスト", 4);
  for (const char* l : {"ノアLVアップ", "魔物LVアップ", "小屋増築"}) visitors.labels.push_back(l);
  all.push_back(visitors);
  return all;
}
