// The error of a throwing table lookup: "配置表中没有ID为 " + key + the table's ending.
#pragma once

#include <stdexcept>
#include <string>

namespace data {

class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace data
