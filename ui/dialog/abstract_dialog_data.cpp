// AbstractDialogData::Show: the DialogManager bookkeeping around handing a
// request to its view.
#include "ui/dialog/abstract_dialog_data.h"

#include <stdexcept>

#include "ui/dialog/dialog_manager.h"

void AbstractDialogData::Show() {
  // Both this handler and the flags are set before ShowDialog, because the view may already close
  // while it prepares, and that close must find the handler and have its clearing stand.
  OnDestroy = [] {
    DialogManager::showingDialog = false;
    DialogManager::currentDialog.clear();
  };
  DialogManager::showingDialog = true;
  DialogManager::currentDialog = ClassName();
  ShowDialog();
}

std::shared_ptr<AbstractDialogData> AbstractDialogData::SharedBase() {
  std::shared_ptr<AbstractDialogData> self = weak_from_this().lock();
  // lock() gives null for an unowned request.
  if (!self) throw std::logic_error(std::string(ClassName()) + ": a request must be owned by a shared_ptr to be shown");
  return self;
}
