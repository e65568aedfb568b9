// The Chinese language table, the one table the client has: "tag" names
// its language ("CN"), then 178 keyed texts.
#pragma once

#include "shell/language/ILanguage.h"

namespace shell {

class Lang_CN : public CNBase {
public:
    Lang_CN();
};

} // namespace shell
