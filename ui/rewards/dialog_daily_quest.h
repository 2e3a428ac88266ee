// The daily quests, from the home's daily-quest button: the server's paged
// list of one quest a day, twelve to a page, newest first, with newer and
// older pages. A day's card opens its quest's level from the daily quests'
// bundle; a quest whose content is not loaded yet starts the content update
// and the bundle's download and says so. Answers ACTION_CLOSE.
//
//   DialogDailyQuest::Create(nullptr)->Show();
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object_ref.h"
#include "online/messages/sc_replies.h"
#include "ui/dialog/abstract_dialog_data.h"
#include "ui/dialog/base_dialog.h"
#include "ui/dialog/template_attribute.h"

class DialogDailyQuest : public AbstractDialogData {
 public:
  static constexpr int ACTION_CLOSE = 0;
  static constexpr int ACTION_PLAY = 1;
  static constexpr int kPageSize = 12;

  static std::shared_ptr<DialogDailyQuest> Create(DialogCallback callback);
  void ShowDialog() override;
  const char* ClassName() const override { return "DialogDailyQuest"; }

  /// Opens the game scene on the selected quest (the scenes install it).
  static inline std::function<void()> openGame;
};

/// One day's card.
class DailyQuestItem : public BaseBehaviour {
  GAME_BEHAVIOUR(DailyQuestItem, BaseBehaviour)
 public:
  eng::ObjectRef textDay, textLevel;
  DailyQuestInfo info;

  static void DescribeFields(eng::FieldList<DailyQuestItem>& f);
  void Display(const DailyQuestInfo& quest);
};

class DialogDailyQuestView;
using DialogDailyQuestViewBase = BaseDialog<DialogDailyQuest, DialogDailyQuestView>;

class DialogDailyQuestView : public DialogDailyQuestViewBase {
  GAME_BEHAVIOUR(DialogDailyQuestView, DialogDailyQuestViewBase)
 public:
  static constexpr TemplateAttribute kTemplate{"Prefabs/DialogDailyQuest"};
  static constexpr const char* kViewName = "DialogDailyQuest";

  WidgetRef btnClose{this, "btnClose"};
  WidgetRef btnNewer{this, "btnNewer"};
  WidgetRef btnOlder{this, "btnOlder"};
  WidgetRef textFetching{this, "textFetching", WidgetRef::kOptional};
  std::vector<eng::ObjectRef> items;

  /// The page on screen (0 holds today) and whether its reply is awaited.
  int page = 0;
  bool fetching = false;

  static void DescribeFields(eng::FieldList<DialogDailyQuestView>& f);

  void Prepare() override;
  void ShowPage(int pageNumber);
  void OnReply(const SCGetListDailyQuest& reply);
  /// A card: its quest's level when its content is loaded.
  void OnItemClick(const DailyQuestInfo& quest);
  std::vector<DailyQuestItem*> shownItems() const;

 protected:
  void OnViewCreate() override;
  void OnDestroying() override;
  void OnBackKey() override { OnCloseClick(); }

 private:
  void OnCloseClick();
};
