#include "game/db/FacePreferenceStore.h"

namespace game {

namespace {
constexpr const char* kTable = "facePreference";
} // namespace

FacePreferenceStore::FacePreferenceStore(SaveFolder& pSave) : SQLiteHelper(pSave) {}

// Reading leaves the save as it is: the table appears only once a choice is stored.
bool FacePreferenceStore::ReadSymbolFaces() {
    Cursor table = SelectData("sqlite_master", {"count(*)"}, "type = 'table' and name = 'facePreference'");
    if (!table.Read() || table.GetInt(0) == 0) return false;
    table.Close();
    Cursor row = SelectData(kTable, {"symbol_faces"}, "");
    bool symbolFaces = false;
    while (row.Read()) symbolFaces = row.GetInt(0) == 1;
    return symbolFaces;
}

void FacePreferenceStore::WriteSymbolFaces(bool pSymbolFaces) {
    Execute("create table if not exists facePreference (symbol_faces int)");
    WriteData(kTable, {"symbol_faces"}, {pSymbolFaces ? 1 : 0}, "", std::nullopt, "", true);
}

} // namespace game
