// The daily-quest pages, their cards and the quests' levels.
#include "ui/rewards/dialog_daily_quest.h"

#include "content/bundle_on_demand.h"
#include "content/content_update.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_text.h"
#include "foundation/event_manager.h"
#include "foundation/handler_list.h"
#include "foundation/network_behaviour.h"
#include "game/daily_quest_level.h"
#include "online/message_name.h"
#include "online/messages/cs_requests.h"
#include "progress/game_manager.h"
#include "ui/dialog/toast.h"
#include "ui/dialog_services.h"
#include "ui/localization/localization.h"
#include "ui/widgets/base_button.h"

GAME_DEFINE_BEHAVIOUR(DailyQuestItem)
GAME_DEFINE_BEHAVIOUR(DialogDailyQuestView)

std::shared_ptr<DialogDailyQuest> DialogDailyQuest::Create(DialogCallback callback) {
  auto request = std::make_shared<DialogDailyQuest>();
  request->callbackAction = std::move(callback);
  return request;
}

// The view gets shared ownership of the request, so it can still report after the caller has let
// go of it.
void DialogDailyQuest::ShowDialog() { DialogDailyQuestView::Instance()->ShowDialog(Shared<DialogDailyQuest>()); }

void DailyQuestItem::DescribeFields(eng::FieldList<DailyQuestItem>& f) {
  f.add("textDay", &DailyQuestItem::textDay).add("textLevel", &DailyQuestItem::textLevel);
}

void DailyQuestItem::Display(const DailyQuestInfo& quest) {
  // The card keeps the quest because its click handler, wired once, reads info at the time of the
  // tap.
  info = quest;
  if (textDay)
    if (auto* t = textDay->GetBehaviour<eng::UiText>()) t->text = quest.day;
  if (textLevel)
    if (auto* t = textLevel->GetBehaviour<eng::UiText>()) t->text = Localization::GetTerm("level") + " " + std::to_string(quest.level);
}

void DialogDailyQuestView::DescribeFields(eng::FieldList<DialogDailyQuestView>& f) {
  DescribeDialogFields(f);
  f.add("btnClose", &DialogDailyQuestView::btnClose)
      .add("btnNewer", &DialogDailyQuestView::btnNewer)
      .add("btnOlder", &DialogDailyQuestView::btnOlder)
      .add("textFetching", &DialogDailyQuestView::textFetching)
      .add("items", &DialogDailyQuestView::items);
}

void DialogDailyQuestView::OnViewCreate() {
  WireClick(btnClose, [this] { OnCloseClick(); });
  WireClick(btnNewer, [this] { ShowPage(page - 1); });
  WireClick(btnOlder, [this] { ShowPage(page + 1); });
  // Cards are reused from page to page, so their clicks are wired here once; wiring them in
  // OnReply would add another handler with every page.
  for (const eng::ObjectRef& ref : items) {
    if (!ref) continue;
    auto* item = ref->GetBehaviour<DailyQuestItem>();
    auto* game = ref->GetBehaviour<BaseButton>();
    // When a BaseButton is present, only its inner button counts; the plain button is tried just
    // when there is no BaseButton.
    eng::Button* button = game ? game->button() : ref->GetBehaviour<eng::Button>();
    if (item && button) button->onClick.push_back([this, item](const eng::PointerEvent&) { OnItemClick(item->info); });
  }
  // Refused replies reach the bus too: the page stops waiting on either.
  EventManager::AddEvent(MessageName::SC_GET_LIST_DAILY_QUEST, this, [this](EventArgs args) {
    if (args.empty() || !args[0]) return;
    if (const auto* reply = dynamic_cast<const SCGetListDailyQuest*>(args[0])) OnReply(*reply);
  });
}

void DialogDailyQuestView::OnDestroying() {
  // The subscription captures this view, so it must end before the view does, or a late reply
  // would call into a destroyed object.
  EventManager::RemoveEvent(MessageName::SC_GET_LIST_DAILY_QUEST, this);
  DialogDailyQuestViewBase::OnDestroying();
}

void DialogDailyQuestView::Prepare() {
  ShowPage(0);
  DialogServices::ServerLog().LogView(kViewName);
}

void DialogDailyQuestView::ShowPage(int pageNumber) {
  // Page 0 is the newest, so a step to -1 is ignored and the current page stays.
  if (pageNumber < 0) return;
  page = pageNumber;
  // The page and the flag are set before Send, so that OnReply can match the answer however soon
  // it comes.
  fetching = true;
  for (const eng::ObjectRef& ref : items)
    if (ref) ref->SetActive(false);
  // Both arrows stay off while waiting; a successful reply turns them on again where there are
  // more pages.
  SetButtonEnabled(btnNewer, false);
  SetButtonEnabled(btnOlder, false);
  textFetching.SetActive(true);
  NetworkBehaviour::Send(CSGetListDailyQuest(GameManager::GetLastLevelPlay(Constant::Mode::NORMAL), page));
}

void DialogDailyQuestView::OnReply(const SCGetListDailyQuest& reply) {
  // Drops repeated and outdated replies. If the dialog is reopened while page 2 is awaited, page
  // becomes 0 and the late reply for page 2 is ignored.
  if (!fetching || reply.page != page) return;
  fetching = false;
  textFetching.SetActive(false);
  if (!reply.IsSuccess()) return;
  // k walks the card slots and passes over unusable ones. With slots card, empty, card, two quests
  // land in slots 0 and 2; a third finds k at 3, the end, and is left out.
  size_t k = 0;
  for (const DailyQuestInfo& quest : reply.dailyQuestInfos) {
    while (k < items.size() && !(items[k] && items[k]->GetBehaviour<DailyQuestItem>())) ++k;
    if (k == items.size()) break;
    items[k]->SetActive(true);
    items[k]->GetBehaviour<DailyQuestItem>()->Display(quest);
    ++k;
  }
  // endPrev belongs to the newer side and endNext to the older; each turns its arrow off at that
  // end of the list.
  SetButtonEnabled(btnNewer, !reply.endPrev);
  SetButtonEnabled(btnOlder, !reply.endNext);
}

std::vector<DailyQuestItem*> DialogDailyQuestView::shownItems() const {
  std::vector<DailyQuestItem*> shown;
  // The active state tells which cards are filled: ShowPage hides them all and OnReply shows the
  // ones it fills.
  for (const eng::ObjectRef& ref : items)
    if (ref && ref->activeSelf())
      if (auto* item = ref->GetBehaviour<DailyQuestItem>()) shown.push_back(item);
  return shown;
}

void DialogDailyQuestView::OnItemClick(const DailyQuestInfo& quest) {
  // A tap during closing must not report a second answer.
  if (!data || closing) return;
  DialogServices::ServerLog().LogClick(kViewName, "ButtonDay");
  // Without a level template the dialog stays open and reports nothing, so the player can tap the
  // card again later.
  if (!daily_quest::Template(quest.level)) {
    // No built-in copy: the content update brings it, and the bundle itself when no list names it.
    ContentUpdate::CheckAndDownloadAssetBundle(nullptr, nullptr, nullptr);
    bundle_on_demand::Fetch(bundle_on_demand::kDailyQuestBundle);
    Toast::Create(Localization::GetTerm("loading"))->Show();
    return;
  }
  // The quest is selected before openGame runs, since that hook takes no argument to say which
  // quest to play.
  daily_quest::Select(quest.level);
  // This local copy keeps the request alive through Report, even if the callback makes the view
  // let go of data.
  std::shared_ptr<DialogDailyQuest> request = data;
  request->Report(DialogDailyQuest::ACTION_PLAY);
  Close();
  if (DialogDailyQuest::openGame) DialogDailyQuest::openGame();
}

void DialogDailyQuestView::OnCloseClick() {
  if (!data || closing) return;
  DialogServices::ServerLog().LogClick(kViewName, "ButtonClose");
  std::shared_ptr<DialogDailyQuest> request = data;
  request->Report(DialogDailyQuest::ACTION_CLOSE);
  Close();
}
