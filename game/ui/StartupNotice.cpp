/*
 * Carries save notices from the session to the player's dialog. A watcher object polls the save on
 * every update and calls ShowPendingDatabaseNotice, which takes the notice only once it has found
 * a dialog that is free. Until then the notice stays pending and the next update tries again.
 */
#include "game/ui/StartupNotice.h"

#include "game/db/DatabaseFile.h"
#include "game/state/GameSession.h"
#include "game/ui/DialogBaseProgram.h"
#include "platform/engine/Engine.h"

namespace game {

namespace {

class DatabaseNoticeWatcher : public platform::Behaviour {
public:
    void Update() override {
        if (Session(GetEngine()).save.HasPendingNotice()) ShowPendingDatabaseNotice(GetEngine());
    }
};

} // namespace

bool ShowPendingDatabaseNotice(platform::Engine& engine) {
    if (!Session(engine).save.HasPendingNotice()) return false;
    platform::SceneObject* holder = engine.Find("DialogProgramObj");
    // Ends up null when the holder has no such component, since each failed cast overwrites it.
    DialogBaseProgram* dialog = nullptr;
    if (holder)
        for (const auto& c : holder->Components())
            if ((dialog = dynamic_cast<DialogBaseProgram*>(c.get()))) break;
    // Kept pending for a scene that has a dialog, and never over a question the player is answering.
    if (!dialog || dialog->IsShown()) return false;
    std::optional<DatabaseNotice> notice =
        Session(engine).save.TakePendingNotice(Session(engine).preferences.gIsChineseLanguage);
    if (!notice) return false;
    dialog->Show(DialogDescription::Info(notice->title, notice->message));
    return true;
}

void WatchDatabaseNotices(platform::Engine& engine) {
    // The name doubles as the mark that a watcher exists, so a second call adds nothing.
    if (engine.Find("DatabaseNoticeWatcher")) return;
    platform::SceneObject& watcher = engine.SceneRoot().AddChild("DatabaseNoticeWatcher");
    watcher.Add<DatabaseNoticeWatcher>();
    engine.DontDestroyOnLoad(watcher);
}

} // namespace game
