/*
 * Keeps one language table for the whole process and looks texts up in it. The table sits in a
 * static optional, so "none installed" stays distinct from "installed but empty": the first gives
 * "", the second gives the key back.
 */
#include "shell/language/LanguageRunner.h"

#include "shell/language/StringUtil.h"

namespace shell {

std::optional<LanguageDictionary>& LanguageRunner::installed()
{
    static std::optional<LanguageDictionary> table;
    return table;
}

LanguageDictionary& LanguageRunner::langDict()
{
    auto& table = installed();
    if (!table)
        table.emplace();
    return *table;
}

void LanguageRunner::install(const ILanguage& table)
{
    installed() = table.dictionary();
}

void LanguageRunner::uninstall()
{
    installed().reset();
}

std::string LanguageRunner::getLanguageText(std::string_view key, const std::vector<platform::Value>& args)
{
    // Going through langDict here would install an empty table and lose that difference.
    const auto& table = installed();
    if (!table)
        return {};
    const auto it = table->find(std::string(key));
    std::string text = it != table->end() ? it->second : std::string(key);
    if (!args.empty())
        text = StringUtil::format(text, args);
    return text;
}

} // namespace shell
