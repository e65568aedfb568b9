// The installed language table and the keyed-text lookup.
//
//   LanguageRunner::getLanguageText("QUE_DING")            -> "确定"
//   LanguageRunner::getLanguageText("一段现成的文字")      -> unchanged
//   LanguageRunner::getLanguageText("x{0}y", {Value(3)})   -> "x3y"
#pragma once

#include "platform/core/Value.h"
#include "shell/language/ILanguage.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

class LanguageRunner {
public:
    // The installed map; reading it while none is installed installs an empty one.
    static LanguageDictionary& langDict();
    static void install(const ILanguage& table);
    // Forgets the installed table, so tests start from "nothing installed".
    static void uninstall();

    // The key's text, or the key itself when the table lacks it; "" while no
    // table is installed. Arguments fill numbered placeholders.
    static std::string getLanguageText(std::string_view key, const std::vector<platform::Value>& args = {});

private:
    static std::optional<LanguageDictionary>& installed();
};

} // namespace shell
