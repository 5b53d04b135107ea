/*
 * Names pictures after their article and leaves the copying and the refusal messages to
 * ExtractFile.
 */
#include "export/picture_save.h"

#include <string>

#include "export/description_file.h"
#include "export/extract_file.h"
#include "export/saved_names.h"
#include "input/mouse_state.h"
#include "platform/keyboard.h"
#include "ui/message_box.h"

namespace {

constexpr uint8_t kSavedColour = 184;

}  // namespace

void SavePictureArticle(uint16_t article, uint16_t picture) {
  const std::string name = PictureArticleFileName(article);
  if (!ExtractFile(picture, name)) return;
  // Reached only after a successful copy, so no line describes a refused picture.
  AppendDescription(name, SavedTitle(article));
  while (Mouse().RightDown && !platform::QuitRequested()) PollMouse();
  MessageBox("A k\x82p LBM form\xA0tumba elmentve", kSavedColour);
}

int SaveArticlePictures(uint16_t article, const std::vector<uint16_t>& pictures) {
  int saved = 0;
  // The name follows the position, not the count: if the second of three is refused, _1 and _3
  // exist and 2 is returned.
  for (size_t k = 1; k <= pictures.size(); ++k)
    if (ExtractFile(pictures[k - 1], PictureFileName(article, static_cast<int>(k)))) ++saved;
  return saved;
}
