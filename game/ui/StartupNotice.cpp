#include "game/ui/StartupNotice.h"

#include "game/db/DatabaseFile.h"
#include "game/ui/DialogBaseProgram.h"
#include "platform/engine/Engine.h"

namespace game {

bool ShowPendingDatabaseNotice(platform::Engine& engine) {
    platform::SceneObject* holder = engine.Find("DialogProgramObj");
    DialogBaseProgram* dialog = nullptr;
    if (holder)
        for (const auto& c : holder->Components())
            if ((dialog = dynamic_cast<DialogBaseProgram*>(c.get()))) break;
    if (!dialog) return false; // kept pending for a scene that has a dialog
    std::optional<DatabaseNotice> notice = DatabaseNoticeLib::TakePendingNotice();
    if (!notice) return false;
    dialog->Show(notice->title, notice->message, 1, true, "");
    return true;
}

} // namespace game
