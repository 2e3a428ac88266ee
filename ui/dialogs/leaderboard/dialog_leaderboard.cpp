// The leaderboard's tabs, its reused rows, the stored boards and the replies.
#include "ui/dialogs/leaderboard/dialog_leaderboard.h"

#include <exception>

#include "content/remote_app_config.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "foundation/app_utils.h"
#include "foundation/event_manager.h"
#include "foundation/handler_list.h"
#include "foundation/network_behaviour.h"
#include "foundation/pref_keys.h"
#include "online/messages/cs_requests.h"
#include "online/message_name.h"
#include "online/stored_replies.h"
#include "progress/game_manager.h"
#include "ui/dialog_services.h"
#include "ui/dialogs/dialog_edit_name.h"
#include "ui/dialogs/leaderboard/leader_board_item.h"

GAME_DEFINE_BEHAVIOUR(DialogLeaderboardView)

std::shared_ptr<DialogLeaderboard> DialogLeaderboard::Create(DialogCallback callback) {
  auto request = std::make_shared<DialogLeaderboard>();
  request->callbackAction = std::move(callback);
  return request;
}

void DialogLeaderboard::ShowDialog() { DialogLeaderboardView::Instance()->ShowDialog(Shared<DialogLeaderboard>()); }

void DialogLeaderboardView::DescribeFields(eng::FieldList<DialogLeaderboardView>& f) {
  DescribeDialogFields(f);
  f.add("btnClose", &DialogLeaderboardView::btnClose)
      .add("btnAll", &DialogLeaderboardView::btnAll)
      .add("btnCountry", &DialogLeaderboardView::btnCountry)
      .add("btnEditName", &DialogLeaderboardView::btnEditName)
      .add("listTop100", &DialogLeaderboardView::listTop100)
      .add("listTopNearby", &DialogLeaderboardView::listTopNearby)
      .add("textFetching", &DialogLeaderboardView::textFetching)
      .add("imgFlag", &DialogLeaderboardView::imgFlag)
      .add("textFlag", &DialogLeaderboardView::textFlag)
      .add("btnSprites", &DialogLeaderboardView::btnSprites)
      .add("rowHeight", &DialogLeaderboardView::rowHeight)
      .add("rowGap", &DialogLeaderboardView::rowGap);
}

void DialogLeaderboardView::ResetForTests() {
  // The held boards are static and outlive the view, so tests must drop them by hand. Stored
  // replies are not touched: the next view created loads them again.
  sCGetLeaderBoardAll.reset();
  sCGetLeaderBoardCountry.reset();
}

namespace {

// The stored reply of a board; a damaged one is logged and left out.
std::shared_ptr<SCGetLeaderBoard> LoadStored(int area) {
  // Null means either that nothing was stored or that reading it threw. ShowArea treats both the
  // same, with the fetching text and no rows.
  auto reply = std::make_shared<SCGetLeaderBoard>();
  try {
    if (stored_replies::Load(SCGetLeaderBoard::StoreKey(area), *reply)) return reply;
  } catch (const std::exception& error) {
    AppUtils::LogError(std::string("DialogLeaderboard: the stored board cannot be read: ") + error.what());
  }
  return nullptr;
}

// Returns the slot itself, so callers can assign to it as well as read it. Any area other than
// AREA_COUNTRY falls to the world board.
std::shared_ptr<SCGetLeaderBoard>& Held(int area) {
  return area == CSGetLeaderBoard::AREA_COUNTRY ? DialogLeaderboardView::sCGetLeaderBoardCountry
                                                : DialogLeaderboardView::sCGetLeaderBoardAll;
}

}  // namespace

void DialogLeaderboardView::OnViewCreate() {
  WireClick(btnClose, [this] { OnCloseClick(); });
  WireClick(btnAll, [this] {
    DialogServices::ServerLog().LogClick(kViewName, "ButtonTabAll");
    ShowArea(CSGetLeaderBoard::AREA_ALL);
  });
  WireClick(btnCountry, [this] {
    DialogServices::ServerLog().LogClick(kViewName, "ButtonTabCountry");
    ShowArea(CSGetLeaderBoard::AREA_COUNTRY);
  });
  WireClick(btnEditName, [] {
    DialogServices::ServerLog().LogClick(kViewName, "ButtonEditName");
    DialogEditName::Create()->Show();
  });
  // Only an empty slot is loaded from storage, so a board already received in this run is not
  // replaced by a stored one when the view is created again.
  for (int area : {CSGetLeaderBoard::AREA_ALL, CSGetLeaderBoard::AREA_COUNTRY})
    if (!Held(area)) Held(area) = LoadStored(area);
  // Rows placed in the template are the first ones reused.
  std::vector<eng::GameObject*> open{&gameObject()};
  // Walks the tree below the view with a stack instead of recursion. A row found is hidden and
  // cached, and its own children are not searched.
  while (!open.empty()) {
    eng::GameObject* o = open.back();
    open.pop_back();
    if (auto* row = o->GetBehaviour<LeaderBoardItem>()) {
      o->SetActive(false);
      cache_.push_back(row);
      continue;
    }
    open.insert(open.end(), o->children().begin(), o->children().end());
  }
  // Every reply reaches the bus, refused ones too: the board stops waiting on either.
  EventManager::AddEvent(MessageName::SC_GET_LEADER_BOARD, this, [this](EventArgs args) {
    // The bus hands over untyped arguments, so an empty list, a null or another message type is
    // dropped here before OnReply sees it.
    if (args.empty() || !args[0]) return;
    if (const auto* reply = dynamic_cast<const SCGetLeaderBoard*>(args[0])) OnReply(*reply);
  });
}

void DialogLeaderboardView::OnDestroying() {
  // The handler holds this view's pointer, so it must leave the bus before the view is gone.
  EventManager::RemoveEvent(MessageName::SC_GET_LEADER_BOARD, this);
  DialogLeaderboardViewBase::OnDestroying();
}

void DialogLeaderboardView::Prepare() {
  // Each opening starts on the world tab, whichever tab was open last, and asks the server for
  // that board again.
  ShowArea(CSGetLeaderBoard::AREA_ALL);
  if (auto* flag = textFlag.As<eng::UiText>()) flag->text = GameManager::me.countryCode;
  imgFlag.SetActive(!GameManager::me.countryCode.empty());
  DialogServices::ServerLog().LogView(kViewName);
}

void DialogLeaderboardView::Init() {
  // The offer is made on every opening as long as the kEditedName preference is 0.
  if (engine().prefs().GetInt(pref_keys::kEditedName, 0) == 0) StartRoutine(OfferNameEditor());
  if (GameManager::GetAllTotalStar() >= RemoteAppConfig::CONFIG.numStarToShowInterMore)
    DialogServices::Ads().ShowInterstitial("Inter_DialogRank_Cheat");
}

eng::Routine DialogLeaderboardView::OfferNameEditor() {
  co_await eng::WaitSecondsRealtime(kEditNameDelay);
  // The dialog may have been closed during the wait, and the editor should not appear without it.
  if (IsOpen()) DialogEditName::Create()->Show();
}

// Switches to a board: the rows of both tabs go back to the cache first, so the new board can
// reuse them. A held board shows at once and the fetching text appears only without one. The
// request goes out last, when areaSelected is already set for OnReply to compare with.
void DialogLeaderboardView::ShowArea(int area) {
  areaSelected = area;
  ShowTabs();
  ReturnRows(listAll_);
  ReturnRows(listCountry_);
  fetchingLeaderboard = true;
  if (const auto& held = Held(area)) Display(*held);
  textFetching.SetActive(!Held(area));
  NetworkBehaviour::Send(CSGetLeaderBoard(GameManager::me.playerId, area));
}

void DialogLeaderboardView::OnReply(const SCGetLeaderBoard& reply) {
  // A late reply for the tab the player has left is dropped and not held either. Going back to
  // that tab sends a new request.
  if (reply.area != areaSelected) return;
  fetchingLeaderboard = false;
  // A refused reply ends the wait but leaves the held board and the rows on screen as they are.
  if (!reply.IsSuccess()) return;
  // The board keeps its own copy, which ShowArea can display again after this message is gone.
  Held(reply.area) = std::make_shared<SCGetLeaderBoard>(reply);
  Display(reply);
  textFetching.SetActive(false);
}

void DialogLeaderboardView::Display(const SCGetLeaderBoard& reply) {
  std::vector<LeaderBoardItem*>& rows = reply.area == CSGetLeaderBoard::AREA_COUNTRY ? listCountry_ : listAll_;
  // A board is often displayed twice, first as held and then from the reply. Returning the rows
  // first keeps the second pass from adding to the first. Both lists share this one vector, so one
  // call clears them together.
  ReturnRows(rows);
  Fill(listTop100.get(), reply.top100, rows);
  Fill(listTopNearby.get(), reply.topNearby, rows);
  LayOut(listTop100.get());
  LayOut(listTopNearby.get());
}

void DialogLeaderboardView::Fill(eng::GameObject* list, const std::vector<LeaderBoardItemInfo>& infos,
                                 std::vector<LeaderBoardItem*>& into) {
  if (!list) return;
  for (const LeaderBoardItemInfo& info : infos) {
    LeaderBoardItem* row = TakeRow(list);
    // If a row can't be made, filling stops there and the rows already placed stay.
    if (!row) return;
    row->DisplayData(info, GameManager::me.playerId);
    into.push_back(row);
  }
}

// Takes the last cached row, or makes a new one from the template when the cache is empty. Either
// way the row ends up under the list and active, since LayOut skips inactive children. The result
// is null when the template can't be instantiated or has no LeaderBoardItem.
LeaderBoardItem* DialogLeaderboardView::TakeRow(eng::GameObject* list) {
  LeaderBoardItem* row = nullptr;
  if (!cache_.empty()) {
    row = cache_.back();
    cache_.pop_back();
    row->gameObject().SetParent(list);
  } else {
    try {
      eng::GameObject* obj = list->scene()->Instantiate(LeaderBoardItem::kTemplate, list);
      row = obj->GetBehaviour<LeaderBoardItem>();
    } catch (const std::exception& error) {
      AppUtils::LogError(std::string("DialogLeaderboard: cannot make a row: ") + error.what());
      return nullptr;
    }
  }
  if (row) row->gameObject().SetActive(true);
  return row;
}

void DialogLeaderboardView::ReturnRows(std::vector<LeaderBoardItem*>& rows) {
  for (LeaderBoardItem* row : rows) {
    row->gameObject().SetActive(false);
    // Hidden rows wait under the view itself, out of the lists that LayOut walks.
    row->gameObject().SetParent(&gameObject());
    cache_.push_back(row);
  }
  // Without this the next call would cache the same rows again, and one row could be handed out
  // twice.
  rows.clear();
}

// Rows top to bottom in the order they were filled; the content grows to hold them.
void DialogLeaderboardView::LayOut(eng::GameObject* list) {
  if (!list) return;
  // y runs downwards from the top edge. With rowHeight 90 and rowGap 10, the rows start at -10,
  // -110 and so on. After two rows y is -210, so the content becomes 210 high, with a gap above,
  // between and below.
  float y = -rowGap;
  for (eng::GameObject* child : list->children()) {
    if (!child->activeSelf()) continue;
    if (auto* rect = child->GetBehaviour<eng::UiRect>()) {
      // Anchored to both top corners, the row stretches with the list. The negative width of two
      // gaps leaves one gap free on each side.
      rect->anchorMin = {0, 1};
      rect->anchorMax = {1, 1};
      rect->pivot = {0.5f, 1};
      rect->anchoredPosition = {0, y};
      rect->sizeDelta = {-2 * rowGap, rowHeight};
    }
    y -= rowHeight + rowGap;
  }
  if (auto* rect = list->GetBehaviour<eng::UiRect>()) rect->sizeDelta.y = -y;
}

void DialogLeaderboardView::ShowTabs() {
  auto tab = [this](const WidgetRef& button, bool on) {
    const size_t index = on ? 1 : 0;
    // If the tab pictures are missing, the buttons keep the ones they have.
    if (auto* image = button.As<eng::UiImage>(); image && index < btnSprites.size()) image->picture = btnSprites[index];
  };
  tab(btnAll, areaSelected == CSGetLeaderBoard::AREA_ALL);
  tab(btnCountry, areaSelected == CSGetLeaderBoard::AREA_COUNTRY);
}

void DialogLeaderboardView::OnCloseClick() {
  // A second tap while the dialog is closing must not report ACTION_CLOSE again.
  if (!data || closing) return;
  DialogServices::ServerLog().LogClick(kViewName, "ButtonClose");
  // This extra reference keeps the request alive through its callback, even if the callback makes
  // the view let go of data.
  std::shared_ptr<DialogLeaderboard> request = data;
  request->Report(DialogLeaderboard::ACTION_CLOSE);
  Close();
}
