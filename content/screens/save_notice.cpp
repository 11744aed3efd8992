/*
 * Opens a warning strip when the store reports that saving has stopped.
 */
#include "content/screens/save_notice.h"

#include "content/ui/screens.h"
#include "engine/store/prefs.h"
#include "packages/device/views.h"

namespace qv {
namespace {

void BuildSaveNotice(Object& root) {
  const Widget words = NoticeStrip(root, Icon::Warning);
  words.Heading(Term("Cannot save progress"));
  words.Note(Term("Free some space on this device. The game keeps trying."));
}

class SavingWatch : public Trackable {
 public:
  SavingWatch() {
    Prefs::OnSavingChanged().Subscribe(*this, [this] {
      // The event also comes when saving resumes, which is passed over; nothing here closes the
      // notice.
      if (!Prefs::IsSaving()) OpenDeviceView(notice, {"Save Notice", BuildSaveNotice});
    });
  }

 private:
  Ref<Object> notice;
};

}  // namespace

// Asking for the service creates the watch, whose constructor subscribes.
void WatchSaving() { Service<SavingWatch>(); }

}  // namespace qv
