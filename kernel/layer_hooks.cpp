/*
 * Connects the lower layers to the upper ones by handing function pointers and small lambdas to
 * the install functions, so that the lower code can call upwards without naming what it calls. The
 * lambdas read Ui(), View() and Viewer() when a hook is called, so they answer with the state of
 * that moment and not with that of the installation.
 */
#include "kernel/layer_hooks.h"

#include "article/external_text.h"
#include "article/text_window.h"
#include "article/view_range.h"
#include "article/viewer_screens.h"
#include "article/viewer_state.h"
#include "export/article_save.h"
#include "export/extract_file.h"
#include "input/input_wait.h"
#include "input/quit_handler.h"
#include "kernel/quit.h"
#include "kernel/reading_state.h"
#include "picture/picture_display.h"
#include "search/find_in_article.h"
#include "settings/options/options_screen.h"
#include "sound/cd_player.h"
#include "sound/hotkeys.h"
#include "sound/music_cd_panel.h"
#include "ui/contents_screen.h"
#include "ui/message_box.h"
#include "ui/position_bar.h"
#include "ui/ui_state.h"

void InstallLayerHooks() {
  InstallQuitSequence(&QuitMagazine);
  InstallWaitHooks({
      .starting = &ForgetPendingCommand,
      .clockStarted = &RestartCdPoll,
      .afterRead = &StepPositionBar,
      .idleRefreshWanted = [] { return Ui().Focus == ListFocus::SectionList; },
      .endOfPass = &KeepCdPanelCurrent,
      .afterKey = &RunHotkeys,
  });
  InstallPictureMessageBox(&MessageBox);
  InstallColumnModeQuery([] { return View().ColumnMode; });
  InstallKeyboardLinkQuery([] { return Viewer().selection != 0; });
  InstallLoadedArticleQuery(&CurrentArticle);
  InstallExternalTextLoader(&LoadExternalText);
  // The saveArticle hook takes no argument, so the lambda fixes it to false; the contents screen's
  // own save passes true.
  InstallViewerScreens({
      .musicPanel = &MusicCDPanel,
      .optionsScreen = &OptionsScreen,
      .findInArticle = &FindInArticle,
      .saveArticle = [] { SaveArticle(false); },
      .extractFileLink = &ExtractFileLink,
      .saveReadingState = &SaveReadingState,
  });
}
