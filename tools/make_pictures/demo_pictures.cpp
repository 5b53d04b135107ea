/*
 * Gathers the pictures of six families, moving each one into a single vector, and returns them
 * sorted by number.
 */
#include <algorithm>

#include "tools/make_pictures/picture_families.h"

std::vector<IndexedPicture> MakeDemoPictures() {
  std::vector<IndexedPicture> all;
  for (auto family : {MakeLogoPictures, MakeBackgroundPictures, MakeArticlePictures,
                      MakeFullScreenPictures, MakeHeadingPictures, MakeInitialLetters}) {
    std::vector<IndexedPicture> pictures = family();
    std::move(pictures.begin(), pictures.end(), std::back_inserter(all));
  }
  // This sort isn't stable, so pictures sharing a number may land in either order.
  std::sort(all.begin(), all.end(),
            [](const IndexedPicture& a, const IndexedPicture& b) { return a.number < b.number; });
  return all;
}
