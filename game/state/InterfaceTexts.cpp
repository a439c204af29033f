// The text table in the interface language the player chose.
#include "game/state/CommonLib.h"
#include "game/texts/Texts.h"

namespace game {

const char* Text(TextId pId) {
    return Text(pId, CommonLib::gIsChineseLanguage);
}

std::string TextFormat(TextId pId, std::initializer_list<std::string_view> pArguments) {
    return TextFormat(pId, CommonLib::gIsChineseLanguage, pArguments);
}

} // namespace game
