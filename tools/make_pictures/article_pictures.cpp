/*
 * Gathers the pictures of five kinds into one vector, kind by kind in the order listed, moving
 * them out of each temporary result.
 */
#include <algorithm>

#include "tools/make_pictures/article_picture.h"
#include "tools/make_pictures/picture_families.h"

std::vector<IndexedPicture> MakeArticlePictures() {
  std::vector<IndexedPicture> all;
  for (auto kind : {MakeDevicePictures, MakeScenePictures, MakeChartPictures, MakeNewsPictures,
                    MakeFeaturePictures}) {
    std::vector<IndexedPicture> pictures = kind();
    std::move(pictures.begin(), pictures.end(), std::back_inserter(all));
  }
  return all;
}
