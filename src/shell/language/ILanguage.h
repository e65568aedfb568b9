// A language table: user-visible texts by key.
#pragma once

#include <string>
#include <unordered_map>

namespace shell {

using LanguageDictionary = std::unordered_map<std::string, std::string>;

class ILanguage {
public:
    virtual ~ILanguage() = default;
    virtual const LanguageDictionary& dictionary() const = 0;
};

// A table that owns its map, empty until a subclass fills it.
class CNBase : public ILanguage {
public:
    const LanguageDictionary& dictionary() const override { return m_dictionary; }

protected:
    LanguageDictionary m_dictionary;
};

} // namespace shell
