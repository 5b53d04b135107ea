// Saving pictures as the issue stores them, complete LBM files: a
// picture-only article as its picture, and the pictures met in the lines
// of a saved article beside the article's file.
#pragma once

#include <cstdint>
#include <vector>

// A picture-only article showing `picture`: copied to FileStem + nnn +
// ".lbm" with its line in "descript.ion"; once the right button is up,
// "A kép LBM formátumba elmentve". A name or number that cannot be saved
// is refused with its message, and nothing is written.
void SavePictureArticle(uint16_t article, uint16_t picture);

// The pictures of the P commands of a save, in the order met, as
// nnn_1.lbm, nnn_2.lbm, ...; answers how many were saved (a number that
// names no file is refused with its message and not counted).
int SaveArticlePictures(uint16_t article, const std::vector<uint16_t>& pictures);
