// The star leaderboard, from the home scene's rank button: a world tab and a
// country tab, each with the top hundred and the rows around the player. The
// last reply of each board is kept (and stored by the reply itself), so the
// board shows at once, also offline, and is asked for again each time a tab
// opens. Rows are reused between tabs. Answers ACTION_CLOSE.
//
//   DialogLeaderboard::Create(nullptr)->Show();
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/routines/routine.h"
#include "online/messages/sc_replies.h"
#include "ui/dialog/abstract_dialog_data.h"
#include "ui/dialog/base_dialog.h"
#include "ui/dialog/template_attribute.h"

class LeaderBoardItem;

class DialogLeaderboard : public AbstractDialogData {
 public:
  static constexpr int ACTION_CLOSE = 0;

  static std::shared_ptr<DialogLeaderboard> Create(DialogCallback callback);
  void ShowDialog() override;
  const char* ClassName() const override { return "DialogLeaderboard"; }
};

class DialogLeaderboardView;
using DialogLeaderboardViewBase = BaseDialog<DialogLeaderboard, DialogLeaderboardView>;

class DialogLeaderboardView : public DialogLeaderboardViewBase {
  GAME_BEHAVIOUR(DialogLeaderboardView, DialogLeaderboardViewBase)
 public:
  static constexpr TemplateAttribute kTemplate{"Prefabs/DialogLeaderboard"};
  static constexpr const char* kViewName = "DialogRank";
  /// Seconds before the name editor offers itself to a player who never named themselves.
  static constexpr float kEditNameDelay = 1;

  WidgetRef btnClose{this, "btnClose"};
  WidgetRef btnAll{this, "btnAll"};
  WidgetRef btnCountry{this, "btnCountry"};
  WidgetRef btnEditName{this, "btnEditName"};
  /// The two scroll views' contents the rows go in.
  WidgetRef listTop100{this, "listTop100"};
  WidgetRef listTopNearby{this, "listTopNearby"};
  /// Shown while the board on screen waits for its first reply.
  WidgetRef textFetching{this, "textFetching", WidgetRef::kOptional};
  /// The player's country: its pill and its code (no flag pictures ship).
  WidgetRef imgFlag{this, "imgFlag", WidgetRef::kOptional};
  WidgetRef textFlag{this, "textFlag", WidgetRef::kOptional};
  /// Tab pictures: 0 off, 1 on.
  std::vector<std::string> btnSprites;
  /// Row height and gap, reference pixels.
  float rowHeight = 90;
  float rowGap = 10;

  bool fetchingLeaderboard = false;
  int areaSelected = 0;
  /// The last reply of each board in this run (world, country).
  static inline std::shared_ptr<SCGetLeaderBoard> sCGetLeaderBoardAll;
  static inline std::shared_ptr<SCGetLeaderBoard> sCGetLeaderBoardCountry;

  static void DescribeFields(eng::FieldList<DialogLeaderboardView>& f);
  static void ResetForTests();

  void Prepare() override;
  void Init() override;
  void ShowArea(int area);
  /// A reply from the server (any board, successful or not).
  void OnReply(const SCGetLeaderBoard& reply);

  const std::vector<LeaderBoardItem*>& rowsOnScreen(int area) const { return area == 0 ? listAll_ : listCountry_; }

 protected:
  void OnViewCreate() override;
  void OnDestroying() override;

 private:
  void Display(const SCGetLeaderBoard& reply);
  void Fill(eng::GameObject* list, const std::vector<LeaderBoardItemInfo>& rows, std::vector<LeaderBoardItem*>& into);
  void ReturnRows(std::vector<LeaderBoardItem*>& rows);
  LeaderBoardItem* TakeRow(eng::GameObject* list);
  void LayOut(eng::GameObject* list);
  void ShowTabs();
  void OnCloseClick();
  eng::Routine OfferNameEditor();

  std::vector<LeaderBoardItem*> cache_;
  std::vector<LeaderBoardItem*> listAll_;
  std::vector<LeaderBoardItem*> listCountry_;
};
